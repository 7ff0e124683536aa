// The file picker: a volume list, a folder list and a file list. Its OK
// writes the chosen path into the main window's input box and closes.
#pragma once

#include "volumes.h"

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
