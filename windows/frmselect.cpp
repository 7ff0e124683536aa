#include "frmselect.h"

#include "messageboxes.h"
#include "windowlook.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

namespace vantrel
{

namespace
{

// Roles from Qt::UserRole up are left to the program, so these two cannot clash with those Qt uses
// for a row's text and icon.
constexpr int folderRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
constexpr int indentPerDepth = 6;

// The folder list indents each folder one step deeper than its parent, so
// the open folder's ancestors read as a path and its subfolders hang below.
class FolderDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The option is const, so a copy is shifted. Only its left edge moves: at depth 3 the row
        // starts 18 pixels further in and keeps its right edge.
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(indent(index), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Adds the same width that paint takes away on the left; otherwise the list would reckon
        // deep rows narrower than they are drawn.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex &index)
    {
        // An item without a depth yields 0 and is drawn without an indent.
        return index.data(depthRole).toInt() * indentPerDepth;
    }
};

// One separator between folder and name, also at a root ("C:\", "/").
QString joined(const QString &folder, const QString &name)
{
    // The test works because folderPath hands over native separators. "C:\" and "a.txt" give
    // "C:\a.txt", while "C:\docs" gives "C:\docs\a.txt".
    const QChar separator = QDir::separator();
    return folder.endsWith(separator) ? folder + name : folder + separator + name;
}

} // namespace

frmSelect::frmSelect(QLineEdit *target, const VolumeAccess &volumes)
    : QDialog(nullptr), target(target), access(volumes)
{
    setObjectName(QStringLiteral("frmSelect"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window stays out of the taskbar. Without an owner it still
    // keeps the program running after the main window is closed.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(tr("FILE TO MIX"));
    setWindowIcon(programIcon());
    setFont(programFont());
    setFixedSize(pixels(3720), pixels(2985));

    lblSelect = new QLabel(tr("Select a file to MIX:"), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    lblSelect->setGeometry(twipsRect(240, 120, 1455, 255));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twipsRect(120, 480, 1575, 315));
    Drive1->setAccessibleName(tr("Volume"));

    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twipsRect(120, 960, 1575, 1440));
    Dir1->setAccessibleName(tr("Folder"));
    Dir1->setItemDelegate(new FolderDelegate(Dir1));
    Dir1->setIconSize(QSize(12, 12));
    Dir1->installEventFilter(this);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twipsRect(1800, 120, 1815, 2235));
    lblSelect->setBuddy(File1);
    File1->setAccessibleName(lblSelect->text());

    cmdOk = new QPushButton(tr("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(twipsRect(120, 2520, 615, 375));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(960, 2520, 735, 375));
    fitCaptions(*this);

    QWidget::setTabOrder(cmdOk, cmdCancel);
    QWidget::setTabOrder(cmdCancel, Drive1);
    QWidget::setTabOrder(Drive1, Dir1);
    QWidget::setTabOrder(Dir1, File1);

    connect(Drive1, &QComboBox::currentIndexChanged, this, &frmSelect::Drive1_Change);
    connect(Dir1, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem *item) { openFolderItem(item); });
    connect(File1, &QListWidget::itemDoubleClicked, this, &frmSelect::File1_DblClick);
    connect(cmdOk, &QPushButton::clicked, this, &frmSelect::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelect::cmdCancel_Click);

    Form_Load();
    cmdOk->setFocus(Qt::OtherFocusReason);
}

void frmSelect::Form_Load()
{
    const VolumeAccess::Start start = access.start();
    shownVolumes = access.volumes();
    selectVolume(start.volume);
    setFolderPath(start.folder);
}

void frmSelect::selectVolume(const Volume &current)
{
    // Stays -1 until a volume with the same root path is found; the displayed entry plays no part
    // in the match.
    qsizetype index = -1;
    for (qsizetype i = 0; i < shownVolumes.size(); ++i)
        if (shownVolumes[i].rootPath == current.rootPath)
            index = i;
    // The start may lie on a volume of a kind the list leaves out.
    if (index < 0) {
        shownVolumes.append(current);
        index = shownVolumes.size() - 1;
    }
    // Clearing, filling and selecting would each be able to emit currentIndexChanged and so run
    // Drive1_Change, which would open another folder or show an error in the middle of the fill.
    // Form_Load opens the starting folder itself afterwards.
    const QSignalBlocker quiet(Drive1);
    Drive1->clear();
    for (const Volume &volume : shownVolumes)
        Drive1->addItem(volume.entry, volume.rootPath);
    Drive1->setCurrentIndex(static_cast<int>(index));
}

void frmSelect::Drive1_Change()
{
    const QString root = Drive1->currentData().toString();
    if (!access.canRead(root)) {
        // The list stays on the failed volume; the other lists keep theirs.
        showMessage(this, {tr("CANNOT ACCESS %1").arg(Drive1->currentText().toUpper()),
                           tr("OOPS !"), Buttons::Ok, MessageKind::Error});
        return;
    }
    setFolderPath(access.openingFolder(root));
}

QString frmSelect::folderPath() const
{
    return QDir::toNativeSeparators(openFolder);
}

void frmSelect::setFolderPath(const QString &path)
{
    // Must come before the two calls below, since both read openFolder. The path is made absolute
    // and stripped of "." and ".." parts, so the walk up to the root meets real folder names.
    openFolder = QDir::cleanPath(QDir(path).absolutePath());
    fillFolderList();
    Dir1_Change();
}

void frmSelect::fillFolderList()
{
    Dir1->clear();
    const QStyle *look = style();
    const QIcon openIcon = look->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = look->standardIcon(QStyle::SP_DirClosedIcon);

    auto addFolder = [this](const QString &path, const QString &name, int depth,
                            const QIcon &icon) {
        auto *item = new QListWidgetItem(icon, name, Dir1);
        item->setData(folderRole, path);
        item->setData(depthRole, depth);
        return item;
    };

    QStringList ancestors;
    // Climbs until cdUp fails, as it does at the root, and prepends each step, so the root comes
    // first: "/srv/data" gives "/", "/srv", "/srv/data".
    for (QDir walk(openFolder);;) {
        ancestors.prepend(walk.absolutePath());
        if (!walk.cdUp())
            break;
    }
    int depth = 0;
    QListWidgetItem *current = nullptr;
    for (const QString &path : std::as_const(ancestors)) {
        const QString name =
            QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        // After the loop current is the open folder's own row and depth is one past it. For
        // "/srv/data" the rows have depths 0, 1 and 2, and its subfolders get 3.
        current = addFolder(path, name, depth++, openIcon);
    }
    const QDir open(openFolder);
    const QStringList subfolders =
        open.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : subfolders)
        addFolder(open.filePath(name), name, depth, closedIcon);
    Dir1->setCurrentItem(current);
}

void frmSelect::openFolderItem(const QListWidgetItem *item)
{
    // The path is copied out of the item before the call, because refilling the list deletes the
    // item. A null item, as when the list has no current row, is ignored.
    if (item)
        setFolderPath(item->data(folderRole).toString());
}

void frmSelect::Dir1_Change()
{
    File1->clear();
    const QDir open(openFolder);
    // Without QDir::Hidden in the filter, hidden files are left out, as hidden folders are from
    // the folder list.
    File1->addItems(open.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmSelect::File1_DblClick()
{
    cmdOk_Click();
}

void frmSelect::cmdOk_Click()
{
    const QList<QListWidgetItem *> chosen = File1->selectedItems();
    // With no file selected the name is empty, and joined returns the folder path ending in a
    // separator.
    const QString name = chosen.isEmpty() ? QString() : chosen.first()->text();
    // Once the main window is closed its box is gone, or about to be.
    if (target && target->window()->isVisible())
        target->setText(joined(folderPath(), name));
    close();
}

void frmSelect::cmdCancel_Click()
{
    close();
}

void frmSelect::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape goes through the button, so it takes the same path as a click on Cancel. Other
        // keys, and Escape with a modifier, are left to QDialog.
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmSelect::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the folder list opens the folder instead of pressing OK.
    if (watched == Dir1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openFolderItem(Dir1->currentItem());
            // Returning true ends the event here, so neither the list nor the dialog sees the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vantrel
