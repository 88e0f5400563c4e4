// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_windows.h"
#include "tests/qt/scoped_env.h"
#include "ui/layout.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace shuhai {
namespace {

// A small window: a text box, a default button and a close box that asks first.
class Sample : public Form {
public:
    // Each handler only counts, so the tests can tell how often the form heard of a change, a
    // click or a close request; setDefaultButton makes Command1 the button that Enter in the text
    // box presses.
    explicit Sample(Desktop& d) : Form(d, "sample") {
        setCaption("样例");
        setStyle({.titleBarButtons = false});
        layout::textBox(*this, "Text1", {10, 10, 100, 24}).onChange = [this] { ++changes; };
        Control& ok = layout::button(*this, "Command1", "确定", {10, 40, 80, 30});
        ok.onClick = [this] { ++clicks; };
        setDefaultButton(&ok);
        layout::label(*this, "Label1", "提示", {10, 80, 100, 20});
    }
    // Counts the request and does not close, so the form stays open after the desktop's close
    // command.
    void closeRequested() override { ++closeRequests; }
    int changes = 0, clicks = 0, closeRequests = 0;
};

// Each test gets a fresh QtDesktop with the sample window and every drill window registered.
struct QtBindingTest : ::testing::Test {
    QtBindingTest() {
        desktop.registerWindow("sample", [](Desktop& d) { return std::make_unique<Sample>(d); });
        registerDrillWindows(desktop);
    }
    // Finds the Qt widget bound to the named control; qobject_cast gives null when that widget is
    // not a W, which the tests assert against.
    template <typename W> W* widget(Form& form, const char* name) {
        return qobject_cast<W*>(desktop.windowOf(form)->widgetOf(name));
    }
    qt::QtDesktop desktop;
};

TEST_F(QtBindingTest, WidgetsFollowTheFormAndTypingReachesItOnce) {
    auto& form = static_cast<Sample&>(*desktop.open("sample"));
    auto* edit = widget<QLineEdit>(form, "Text1");
    ASSERT_NE(edit, nullptr);
    // A text set by the form reaches the QLineEdit and fires onChange once, so changes goes from 0
    // to 1.
    form.control("Text1").setText("12");
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(form.changes, 1);
    edit->setFocus();
    // sendEvent delivers the key synchronously, so "3" is already appended to "12" when the next
    // line reads the control.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(form.control("Text1").text(), "123");
    EXPECT_EQ(form.changes, 2); // the typed change, and no echo back
    // The colour must arrive as the label palette's WindowText role, and the hidden label still
    // carries its text as its accessible name.
    form.control("Label1").setForeColour(colours::red);
    form.control("Label1").setVisible(false);
    auto* label = widget<QLabel>(form, "Label1");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->accessibleName(), "提示");
}

TEST_F(QtBindingTest, TheFocusTheFormGivesReachesTheWidget) {
    auto& form = static_cast<Sample&>(*desktop.open("sample"));
    QWidget* window = desktop.windowOf(form);
    window->activateWindow();
    auto* edit = widget<QLineEdit>(form, "Text1");
    auto* button = widget<QPushButton>(form, "Command1");
    // Twice: the second time the form gives the focus back after the learner moved it.
    for (int round = 0; round < 2; ++round) {
        form.setFocus(form.control("Command1"));
        EXPECT_EQ(window->focusWidget(), button);
        form.setFocus(form.control("Text1"));
        EXPECT_EQ(window->focusWidget(), edit);
        EXPECT_EQ(form.focus(), &form.control("Text1"));
        // Moving the focus behind the form's back, so the next round checks that the form can take
        // it back to Command1.
        button->setFocus();
    }
}

TEST_F(QtBindingTest, NumberBoxesTakeFullWidthDigitsAsAscii) {
    auto& form = static_cast<Sample&>(*desktop.open("sample"));
    // Turning a box numeric disables the input method on the widget, so characters come in as
    // plain key text.
    form.control("Text1").setNumeric(true);
    auto* edit = widget<QLineEdit>(form, "Text1");
    EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
    edit->setFocus();
    // Each full-width digit and the full-width full stop becomes its ASCII counterpart: the five
    // keys give "123.5" in both the widget and the form's control.
    for (const char* typed : {"１", "２", "３", "．", "５"}) {
        // Key code 0: only the event's text carries the character.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
        QApplication::sendEvent(edit, &key);
    }
    EXPECT_EQ(edit->text(), "123.5");
    EXPECT_EQ(form.control("Text1").text(), "123.5");
}

TEST_F(QtBindingTest, EnterInATextBoxPressesTheDefaultButtonOnlyWhileItIsEnabled) {
    auto& form = static_cast<Sample&>(*desktop.open("sample"));
    auto* edit = widget<QLineEdit>(form, "Text1");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // With Command1 enabled, one Return clicks it once; after the form disables it, a second
    // Return leaves clicks at 1.
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(form.clicks, 1);
    form.control("Command1").setEnabled(false);
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(form.clicks, 1);
    EXPECT_FALSE(widget<QPushButton>(form, "Command1")->isEnabled());
}

TEST_F(QtBindingTest, TheDesktopsCloseCommandIsTheFormsToDecide) {
    auto& form = static_cast<Sample&>(*desktop.open("sample"));
    // Closing the Qt window only calls closeRequested; since Sample does not close itself, find
    // still returns the same form.
    desktop.windowOf(form)->close();
    EXPECT_EQ(form.closeRequests, 1);
    EXPECT_EQ(desktop.find("sample"), &form);
}

TEST_F(QtBindingTest, AWindowRestoredByTheDesktopCanBeMinimisedAgain) {
    Form& form = *desktop.open("sample");
    QWidget* window = desktop.windowOf(form);
    form.setWindowState(WindowState::Minimised);
    EXPECT_TRUE(window->isMinimized());
    window->showNormal(); // as a taskbar does
    // The form reads back the state the desktop set, and a second request to minimise must
    // minimise the window again.
    EXPECT_EQ(form.windowState(), WindowState::Normal);
    form.setWindowState(WindowState::Minimised);
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(QtBindingTest, AnEventDuringAHandlerWaitsUntilItHasFinished) {
    std::string order;
    // The inner dispatch is held until the outer handler returns, so "a" and "b" both come before
    // "c".
    desktop.dispatch([&] {
        order += "a";
        desktop.dispatch([&] { order += "c"; }); // as a tick during a modal box would
        order += "b";
    });
    EXPECT_EQ(order, "abc");
}

TEST_F(QtBindingTest, EveryDrillWindowShowsItsQuestionAndDescription) {
    desktop.open("sample"); // keeps the program running while the drills come and go
    // Option1 and then Command1 set each drill going; the answer box Text5 must then be visible in
    // its window with an accessible description, and Text8 must hold some text.
    for (const char* name : {"kjia", "kjian", "kcheng", "kchu", "kchengfang", "kkaifang", "kjieche",
                             "kplzh", "kjiefangcheng"}) {
        SCOPED_TRACE(name);
        Form& drill = *desktop.open(name);
        drill.control("Option1").click();
        drill.control("Command1").click();
        auto* answer = widget<QLineEdit>(drill, "Text5");
        ASSERT_NE(answer, nullptr);
        EXPECT_TRUE(answer->isVisibleTo(desktop.windowOf(drill)));
        EXPECT_FALSE(answer->accessibleDescription().isEmpty());
        EXPECT_FALSE(widget<QLineEdit>(drill, "Text8")->text().isEmpty());
        // The offscreen window is rendered to an image wider than 500 pixels and saved into the
        // build folder under the drill's name.
        const QImage shot = desktop.windowOf(drill)->grab().toImage();
        EXPECT_GT(shot.width(), 500);
        shot.save(QDir(QStringLiteral(SHUHAI_BUILD_DIR))
                      .filePath(QStringLiteral("offscreen-%1.png").arg(name)));
        // The drill is closed through its own menu command before the next one opens.
        drill.control("mnuFileExit").click();
    }
}

TEST_F(QtBindingTest, DrawnTextIsPaintedAndReadable) {
    auto& form = static_cast<Sample&>(*desktop.open("sample"));
    // After drawingChanged, the drawing's name becomes the canvas's accessible name, and the
    // printed lines, joined by newlines, become its description.
    form.setDrawingName("输出");
    form.drawing().setColour(colours::red);
    for (int i = 0; i < 2; ++i) {
        form.drawing().print("No Root!");
        form.drawing().endLine();
    }
    form.drawingChanged();
    QWidget* canvas = desktop.windowOf(form)->centralWidget();
    EXPECT_EQ(canvas->accessibleName(), "输出");
    EXPECT_EQ(canvas->accessibleDescription(), "No Root!\nNo Root!");
    // Painted again from the model on every repaint: red pixels in the top-left corner.
    const QImage shot = canvas->grab().toImage();
    // Counts strongly red pixels (red above 200, green below 80) in the top-left 80 by 40; more
    // than 10 shows that the text was painted red.
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            red += shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 80;
    EXPECT_GT(red, 10);
}

// Every kind of file in one scratch folder.
qt::ResourceFolders inFolder(const QString& folder) {
    // All four members get the same folder, so reads, writes, programs and cues all resolve inside
    // the scratch directory.
    return {{folder}, {folder}, {folder}, folder};
}

TEST_F(QtBindingTest, FilesAreReplacedWholeAndMissingOnesAreQuiet) {
    QTemporaryDir dir;
    qt::QtDesktop files(inFolder(dir.path()));
    // A missing file reads as false rather than raising an error.
    EXPECT_FALSE(files.readFile("Kestrel.SWC"));
    EXPECT_TRUE(files.writeFile("Kestrel.SWC", "\"0\"\r\n"));
    EXPECT_EQ(files.readFile("Kestrel.SWC"), "\"0\"\r\n");
    // A second write replaces the whole content; the shorter first value leaves nothing behind.
    EXPECT_TRUE(files.writeFile("Kestrel.SWC", "\"2.71828\"\r\n"));
    EXPECT_EQ(files.readFile("Kestrel.SWC"), "\"2.71828\"\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left behind
    // writeFile returns false for folders that do not exist rather than creating them.
    EXPECT_FALSE(files.writeFile("no\\such\\folder\\file", "x"));
    EXPECT_FALSE(files.startProgram("partmathtools\\missing.exe"));
    files.playCue("sound\\missing.wav"); // silent, and nothing fails
}

// The preference file is kept where an existing one is found (the current directory, a
// portable copy beside the program); otherwise it lives in the desktop's configuration folder,
// not in whatever folder the program was started from.
TEST_F(QtBindingTest, ThePreferenceFileIsFoundHereOrKeptInTheConfigFolder) {
    QTemporaryDir here, config;
    // Config and current directory both point at separate temporary folders, so the test can see
    // which of the two the file lands in.
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString before = QDir::currentPath();
    QDir::setCurrent(here.path());
    {
        qt::QtDesktop standard;
        // With no preference file in the current directory, the write goes to the config folder's
        // shuhai subfolder and the current directory stays empty.
        EXPECT_TRUE(standard.writeFile("Kestrel.SWC", "\"0\"\r\n"));
        EXPECT_TRUE(QDir(here.path()).isEmpty());
        EXPECT_TRUE(QFileInfo(config.path() + "/shuhai/Kestrel.SWC").isFile());
        EXPECT_EQ(standard.readFile("Kestrel.SWC"), "\"0\"\r\n");
    }
    {
        // A preference file placed in the current directory is found by the next desktop, which
        // both reads it and writes back to it there.
        QFile local(here.path() + "/Kestrel.SWC");
        ASSERT_TRUE(local.open(QIODevice::WriteOnly));
        local.write("\"3.1416\"\r\n");
    }
    {
        qt::QtDesktop standard;
        EXPECT_EQ(standard.readFile("Kestrel.SWC"), "\"3.1416\"\r\n");
        EXPECT_TRUE(standard.writeFile("Kestrel.SWC", "\"2.71828\"\r\n"));
        QFile local(here.path() + "/Kestrel.SWC");
        ASSERT_TRUE(local.open(QIODevice::ReadOnly));
        EXPECT_EQ(local.readAll(), "\"2.71828\"\r\n");
    }
    // The original working directory is restored so later tests resolve paths as before.
    QDir::setCurrent(before);
}

// A program started from a folder that holds partmathtools\... never runs what is there.
TEST_F(QtBindingTest, ToolProgramsAreNeverTakenFromTheCurrentDirectory) {
    QTemporaryDir here;
    QDir(here.path()).mkpath("partmathtools");
    // An executable shell script planted under partmathtools in the current directory must not be
    // started, whether it is asked for with or without ".exe".
    const QString planted = here.path() + "/partmathtools/planted";
    {
        QFile script(planted);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch ran\n");
    }
    QFile::setPermissions(planted,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString before = QDir::currentPath();
    QDir::setCurrent(here.path());
    qt::QtDesktop standard;
    EXPECT_FALSE(standard.startProgram("partmathtools\\planted.exe"));
    EXPECT_FALSE(standard.startProgram("partmathtools\\planted"));
    // The program folders leave out the current directory, while the data folders, which hold
    // cues, keep it.
    EXPECT_FALSE(qt::ResourceFolders::standard().programs.contains(here.path()));
    // Cues may still come from here.
    EXPECT_TRUE(qt::ResourceFolders::standard().data.contains(QDir::currentPath()));
    QDir::setCurrent(before);
}

TEST_F(QtBindingTest, AWriteThatFailsOnAFullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    qt::QtDesktop files(inFolder(dir.path()));
    ASSERT_TRUE(files.writeFile("Kestrel.SWC", "\"0\"\r\n"));
    // A full disk: no file may grow beyond four bytes, and writing past that fails.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit full = saved;
    // Four bytes is less than the 11 bytes of the new content, so the write cannot complete.
    full.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = files.writeFile("Kestrel.SWC", "\"2.71828\"\r\n");
    // The limit and the handler are restored at once, before the file is read back and checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    // The failed write leaves the old content and no temporary file beside it.
    EXPECT_EQ(files.readFile("Kestrel.SWC"), "\"0\"\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

} // namespace
} // namespace shuhai
