// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the learning record's window on the Qt desktop: check, combo and list boxes
// follow the form and hand the learner's change to it once; a table reads as a table; a
// picture paints its figure; the record's file and a saved file land where they should.
#include "tests/qt/scoped_env.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop.h"
#include "ui/qt/whole_file.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>

namespace shuhai {
namespace {

// One control of each of the record window's kinds, each counting its change events.
class Choices : public Form {
public:
    // Builds one control of each kind on a 420 by 420 form; only Check1 also has onClick, so
    // clicks counts its toggles while changes counts onChange calls for each name.
    explicit Choices(Desktop& d) : Form(d, "choices") {
        setCaption("学习记录");
        setSize(420, 420);
        place(ControlKind::CheckBox, "Check1", {10, 10, 200, 24}).setText("记录我的练习");
        place(ControlKind::ComboBox, "Combo1", {10, 40, 160, 26});
        place(ControlKind::ListBox, "List1", {10, 80, 160, 100});
        place(ControlKind::Table, "Table1", {10, 190, 400, 110});
        place(ControlKind::Picture, "Picture1", {10, 310, 100, 80});
        control("Check1").onClick = [this] { ++clicks; };
    }
    // Adds the control through Form::add, places it and hooks onChange; name is captured by value
    // because the reference parameter would dangle once place returns.
    Control& place(ControlKind kind, const std::string& name, Geometry at) {
        Control& c = Form::add(kind, name);
        c.setGeometry(at);
        c.onChange = [this, name] { ++changes[name]; };
        return c;
    }
    std::map<std::string, int> changes;
    int clicks = 0;
};

// The form is opened in the constructor; the empty ResourceFolders gives no folder for the record,
// which the record test checks.
struct RecordControlsQtTest : ::testing::Test {
    RecordControlsQtTest() {
        desktop.registerWindow("choices", [](Desktop& d) { return std::make_unique<Choices>(d); });
        form = static_cast<Choices*>(desktop.open("choices"));
    }
    template <typename W> W* widget(const char* name) {
        return qobject_cast<W*>(desktop.windowOf(*form)->widgetOf(name));
    }
    qt::QtDesktop desktop{qt::ResourceFolders{}};
    Choices* form = nullptr;
};

TEST_F(RecordControlsQtTest, ACheckBoxFollowsTheFormAndTheLearnersToggleReachesItOnce) {
    Control& check = form->control("Check1");
    auto* box = widget<QCheckBox>("Check1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "记录我的练习");
    // Changes counted before the test acts are taken as the base.
    const int byCaption = form->changes["Check1"];
    check.setChecked(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(form->changes["Check1"], byCaption + 1); // the form's own change, not echoed
    // The learner toggles it again and again: by mouse, then by a screen reader's action.
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(box)->actionInterface();
    ASSERT_NE(actions, nullptr);
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        // Odd rounds click the box with the mouse and even rounds use the accessible toggle
        // action; starting from checked, round 1 leaves it unchecked, round 2 checked again, and
        // so on.
        if (round % 2)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        else
            actions->doAction(QAccessibleActionInterface::toggleAction());
        // The toggle's handler waits for the event loop, so runWaiting must run first; each round
        // must then add exactly one click and one change.
        desktop.runWaiting();
        EXPECT_EQ(check.checked(), round % 2 == 0);
        EXPECT_EQ(box->isChecked(), check.checked());
        EXPECT_EQ(form->clicks, round);
        EXPECT_EQ(form->changes["Check1"], byCaption + 1 + round);
    }
}

TEST_F(RecordControlsQtTest, ACheckBoxTheFormDisabledBeforeTheToggleArrivedShowsTheFormsState) {
    Control& check = form->control("Check1");
    auto* box = widget<QCheckBox>("Check1");
    // The handler waits for the event loop.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // The form disables the box while the mouse's toggle is still waiting; when it runs, the
    // toggle is dropped, the box is set back to unchecked and no click reaches the form.
    check.setEnabled(false);
    desktop.runWaiting();
    EXPECT_FALSE(check.checked());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(form->clicks, 0);
}

// What a learner does to pick an item, and what the widget shows as picked.
struct PickingRow {
    // shown returns the index the widget shows as picked, or -1 for a list with no selection; pick
    // clicks the item at the given index with the mouse.
    const char* control;
    std::function<int(QWidget*)> shown;
    std::function<void(QWidget*, int)> pick;
};

const PickingRow kPickingRows[] = {
    {"Combo1", [](QWidget* w) { return static_cast<QComboBox*>(w)->currentIndex(); },
     [](QWidget* w, int index) {
         auto* combo = static_cast<QComboBox*>(w);
         // The combo's popup must be open before its item can be clicked at the centre of its
         // rectangle in the popup view.
         combo->showPopup();
         QAbstractItemView* items = combo->view();
         QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                           items->visualRect(items->model()->index(index, 0)).center());
     }},
    {"List1",
     [](QWidget* w) {
         const auto selected = static_cast<QListWidget*>(w)->selectedItems();
         return selected.isEmpty() ? -1 : static_cast<QListWidget*>(w)->row(selected.first());
     },
     [](QWidget* w, int index) {
         auto* list = static_cast<QListWidget*>(w);
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->item(index)).center());
     }},
};

TEST_F(RecordControlsQtTest, ComboAndListBoxesFollowTheFormAndTheLearnersPickReachesItOnce) {
    for (const PickingRow& row : kPickingRows) {
        SCOPED_TRACE(row.control);
        Control& control = form->control(row.control);
        QWidget* w = desktop.windowOf(*form)->widgetOf(row.control);
        ASSERT_NE(w, nullptr);
        // The base count is taken after the form's own setItems and setSelectedIndex, so only the
        // learner's three picks are counted: byForm + 3.
        control.setItems({"加法", "减法", "乘法", "除法"});
        control.setSelectedIndex(2);
        EXPECT_EQ(row.shown(w), 2);
        const int byForm = form->changes[row.control];
        for (int index : {3, 1, 0}) {
            SCOPED_TRACE(index);
            row.pick(w, index);
            EXPECT_EQ(control.selectedIndex(), index);
            EXPECT_EQ(row.shown(w), index);
        }
        EXPECT_EQ(form->changes[row.control], byForm + 3);
        // New items: the widget shows them, with the index the form keeps.
        control.setItems({"平方", "开方"});
        EXPECT_EQ(row.shown(w), control.selectedIndex());
        EXPECT_EQ(form->changes[row.control], byForm + 3);
        // A pick among the new items still reaches the form.
        row.pick(w, 1);
        EXPECT_EQ(control.selectedIndex(), 1);
    }
    auto* combo = widget<QComboBox>("Combo1");
    EXPECT_EQ(combo->itemText(1), "开方");
    EXPECT_FALSE(combo->isEditable());
}

TEST_F(RecordControlsQtTest, ATableReadsAsATableOfTheFormsRows) {
    Control& table = form->control("Table1");
    // The accessible name set on the control must reach the view's interface, whose role is Table
    // with one column description per header.
    table.setAccessibleName("练习记录");
    const std::vector<std::string> columns{"日期", "题型", "题数", "正确率"};
    table.setColumns(columns);
    table.setRows({{"2026-12-01", "加法", "20", "95%"}, {"2026-12-02", "减法", "10", "80%"}});
    auto* view = widget<QTableView>("Table1");
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    ASSERT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->text(QAccessible::Name), "练习记录");
    QAccessibleTableInterface* cells = iface->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 2);
    ASSERT_EQ(cells->columnCount(), 4);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(cells->columnDescription(c), QString::fromStdString(columns[c]));
    // cellAt(1, 1) is the second row's second column, "减法".
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "减法");

    table.setRows({{"2026-12-03", "乘法", "30", "70%"},
                   {"2026-12-04", "除法", "5", "100%"},
                   {"2026-12-05", "这是一个很长很长很长很长很长很长很长的题型名称", "8", "50%"}});
    // The interface is asked for again after setRows, and three rows replace the two.
    cells = QAccessible::queryAccessibleInterface(view)->tableInterface();
    EXPECT_EQ(cells->rowCount(), 3);
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), "乘法");
    // A long cell does not push the columns past the control's width, and gives up its room
    // before the short ones do.
    int total = 0;
    for (int c = 0; c < 3; ++c)
        total += view->columnWidth(c);
    EXPECT_LT(total, table.geometry().w);
    EXPECT_GT(view->columnWidth(0), view->fontMetrics().horizontalAdvance("2026-12-05"));
    EXPECT_GT(view->columnWidth(1), view->columnWidth(2));
    // Read only, by whole rows.
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
}

// The bounds of the pixels in the image that are not the background.
QRect ink(const QImage& image, QColor background) {
    // Starts from a null QRect and unites it with a 1 by 1 rectangle for each pixel that differs
    // exactly from the background; an image of background alone gives an empty rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(RecordControlsQtTest, APicturePaintsItsFigureWhereItSaysAndDescribesItself) {
    Control& picture = form->control("Picture1");
    picture.setAccessibleName("进度图");
    picture.setAccessibleDescription("正确率从 80% 升到 95%");
    picture.setBackColour(colours::white);
    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    // A red segment 5 wide runs across y 20 from x 10 to 90, and a blue dot sits at (50, 60); the
    // white point (50, 40) lies between them.
    picture.setFigure({{Segment{10, 20, 90, 20, red, 5}, Dot{50, 60, 5, blue}}});
    QWidget* w = desktop.windowOf(*form)->widgetOf("Picture1");
    ASSERT_NE(w, nullptr);
    QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.pixelColor(50, 20), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(50, 60), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(255, 255, 255));
    // The form moves the segment: the picture follows.
    picture.setFigure({{Segment{10, 40, 90, 40, red, 5, true}}});
    shot = w->grab().toImage();
    EXPECT_EQ(shot.pixelColor(50, 20), QColor(255, 255, 255));
    // The ink spans x 10 to 89 and y 37 to 42: the 5-wide line around y 40 does not run past its
    // ends.
    EXPECT_EQ(ink(shot, Qt::white), QRect(10, 37, 80, 6));     // within its ends
    EXPECT_EQ(shot.pixelColor(35, 40), QColor(255, 255, 255)); // a gap between dashes
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_EQ(iface->text(QAccessible::Name), "进度图");
    EXPECT_EQ(iface->text(QAccessible::Description), "正确率从 80% 升到 95%");
}

TEST_F(RecordControlsQtTest, APlacedTextSitsAroundItsAnchorAndAnUprightOneReadsUpwards) {
    Control& picture = form->control("Picture1");
    picture.setBackColour(colours::white);
    QWidget* w = desktop.windowOf(*form)->widgetOf("Picture1");
    // Every text is anchored at (50, 40), with one pixel of slack for antialiasing at the edges.
    constexpr int kX = 50, kY = 40, kSlack = 1;
    struct Row {
        const char* name;
        Anchor h, v;
        bool vertical;
        std::function<bool(QRect)> holds;
    };
    // Start/Start puts the ink right of and below the anchor, End/End left of and above it, Middle
    // centres it, and an upright text ending at the anchor stands taller than it is wide.
    const Row rows[] = {
        {"start, top", Anchor::Start, Anchor::Start, false,
         [](QRect r) { return r.left() >= kX - kSlack && r.top() >= kY - kSlack; }},
        {"end, bottom", Anchor::End, Anchor::End, false,
         [](QRect r) { return r.right() <= kX + kSlack && r.bottom() <= kY + kSlack; }},
        {"middle", Anchor::Middle, Anchor::Middle, false,
         [](QRect r) {
             return std::abs(r.center().x() - kX) <= 3 && std::abs(r.center().y() - kY) <= 4 &&
                    r.width() > r.height();
         }},
        {"upright, from its start", Anchor::Start, Anchor::Middle, true,
         [](QRect r) {
             return r.bottom() <= kY + kSlack && r.height() > r.width() &&
                    std::abs(r.center().x() - kX) <= 4;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlacedText text{kX, kY, "Hm", colours::black, 9, row.h, row.v, row.vertical};
        picture.setFigure({{text}});
        const QRect bounds = ink(w->grab().toImage(), Qt::white);
        ASSERT_FALSE(bounds.isEmpty());
        // On failure, prints the measured bounds as x,y and width by height.
        EXPECT_TRUE(row.holds(bounds))
            << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height();
    }
}

TEST_F(RecordControlsQtTest, TheRecordLivesInTheDataFolderWhichIsMadeForIt) {
    QTemporaryDir data;
    {
        // With XDG_DATA_HOME set, the record goes to shuhai/record.sqlite3 below it, and the
        // shuhai folder is created.
        const ScopedEnv xdg("XDG_DATA_HOME", data.path().toLocal8Bit());
        qt::QtDesktop standard;
        EXPECT_EQ(standard.recordPath(), (data.path() + "/shuhai/record.sqlite3").toStdString());
        EXPECT_TRUE(QFileInfo(data.path() + "/shuhai").isDir());
    }
    {
        // A data folder that cannot be made: the record stays in memory.
        QFile blocker(data.path() + "/file");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        const ScopedEnv xdg("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
        qt::QtDesktop standard;
        EXPECT_EQ(standard.recordPath(), "");
    }
    EXPECT_EQ(desktop.recordPath(), ""); // folders given without one for the record
}

TEST_F(RecordControlsQtTest, ASavedFileIsWrittenWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath("记录.csv");
    const std::string content = "日期,题型\r\n2026-12-01,加法\r\n";
    // The shorter second write replaces the file completely: only "短" is left and no temporary
    // file.
    ASSERT_TRUE(qt::writeWholeFile(path, content));
    ASSERT_TRUE(qt::writeWholeFile(path, "短"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "短");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left behind
    const struct {
        const char* name;
        QString path;
    } unwritable[] = {
        {"a missing folder", dir.filePath("no/such/记录.csv")},
        {"a folder", dir.path()},
        {"below a file", path + "/记录.csv"},
    };
    // Each unwritable target must make writeWholeFile return false.
    for (const auto& row : unwritable) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(qt::writeWholeFile(row.path, content));
    }
    // The still-open file is read again from the start to show that the failed writes left "短" in
    // place.
    file.seek(0);
    EXPECT_EQ(file.readAll().toStdString(), "短");
}

// Answers the save dialog once it is up: records the file it offered, then picks `chosen`
// (an empty name cancels).
struct SaveDialogAnswerer {
    // Every 10 ms the timer looks for a modal QFileDialog, records the offered file and the title,
    // and then cancels or picks chosen_; the lambda captures this, so the answerer must stay where
    // it was built.
    explicit SaveDialogAnswerer(QString chosen) : chosen_(std::move(chosen)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            offered = dialog->selectedFiles().value(0);
            title = dialog->windowTitle();
            if (chosen_.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(chosen_);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog checks the name first
        });
        timer.start(10);
    }
    QTimer timer;
    QString offered, title;

private:
    QString chosen_;
};

TEST_F(RecordControlsQtTest, TheSaveDialogOffersTheSuggestedNameAndWritesWhatIsChosen) {
    // A home of the test's own: the dialog starts in its documents folder, and remembers its
    // last folder in Qt's own settings.
    QTemporaryDir home, elsewhere;
    const ScopedEnv homeEnv("HOME", home.path().toLocal8Bit());
    const ScopedEnv config("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + "/.config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/.config");
    const QString documents = home.path() + "/Documents";
    QDir().mkpath(documents);
    // Qt's own dialog, which the answerer can fill in, whatever the desktop offers.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const std::string content = "日期,题型\r\n";
    // Title, suggested name, filter and content stay the same in every case; only the answerer's
    // choice changes.
    const auto save = [&] {
        return desktop.saveAs("导出记录", "练习记录.csv", "CSV 文件 (*.csv)", content);
    };
    {
        SaveDialogAnswerer answerer(elsewhere.filePath("我的记录"));
        EXPECT_EQ(save(), SaveOutcome::Saved);
        // The dialog starts in the home's Documents folder with the suggested name already filled
        // in.
        EXPECT_EQ(answerer.offered, documents + "/练习记录.csv");
        EXPECT_EQ(answerer.title, "导出记录");
    }
    QFile saved(elsewhere.filePath("我的记录.csv")); // the filter's extension added
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), content);
    {
        SaveDialogAnswerer answerer({});
        // Cancelling writes nothing, so Documents stays empty.
        EXPECT_EQ(save(), SaveOutcome::Cancelled);
    }
    EXPECT_TRUE(QDir(documents).isEmpty());
    {
        // A full disk: no file may grow beyond four bytes.
        SaveDialogAnswerer answerer(documents + "/记录.csv");
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &full);
        const SaveOutcome outcome = save();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(outcome, SaveOutcome::Failed);
    }
    EXPECT_TRUE(QDir(documents).isEmpty());
}

} // namespace
} // namespace shuhai
