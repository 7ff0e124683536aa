// The file picker: a volume list, a folder list and a file list. Its OK
// writes the chosen path into the main window's input box and closes.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vantrel
{

struct Volume {
    QString rootPath; // where the volume is mounted, as QDir writes paths
    QString entry;    // how the drive list shows it
};

// The volumes the picker offers, where it opens, and whether a volume can be
// read: the platform's own, each platform in a source of its own. A volume
// that cannot be read does not happen on demand, so a test stands in for it.
class VolumeAccess
{
public:
    virtual ~VolumeAccess() = default;

    // In the drive list's order: on Windows the drives by letter; elsewhere
    // the root folder first, mounted or not, then the mounted volumes.
    QList<Volume> volumes() const;
    virtual bool canRead(const QString &rootPath) const;
    // What the folder list opens when a volume is chosen: on Windows the
    // drive's current folder, elsewhere its root.
    QString openingFolder(const QString &rootPath) const;

    struct Start {
        QString folder;
        Volume volume; // the one that holds folder
    };
    // Where each opening of the picker starts: on Windows drive C's current
    // folder, elsewhere the working folder.
    Start start() const;

    static const VolumeAccess &system();

protected:
    // The volumes as the system finds them, which volumes() arranges.
    virtual QList<Volume> mounted() const;
};

class frmSelect : public QDialog
{
    Q_OBJECT

public:
    // target is the main window's input box; the picker writes it only while
    // that window is still open. volumes must outlive the picker.
    explicit frmSelect(QLineEdit *target, const VolumeAccess &volumes = VolumeAccess::system());

    // The folder list's path: the folder that is open, not merely selected,
    // in the system's own form.
    QString folderPath() const;

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void File1_DblClick();
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFolderPath(const QString &path);
    void fillFolderList();
    void openFolderItem(const QListWidgetItem *item);
    void selectVolume(const Volume &current);

    QLabel *lblSelect = nullptr;
    QComboBox *Drive1 = nullptr;
    QListWidget *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

    QPointer<QLineEdit> target;
    const VolumeAccess &access;
    QList<Volume> shownVolumes;
    QString openFolder; // as QDir writes paths
};

} // namespace vantrel
