// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets in the binding: every window named by its caption in every state,
// the descriptions that tell alike controls apart, and commands that return to the client
// before their handler opens a modal box.
#include "tools/tool_windows.h"
#include "ui/layout.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace shuhai {
namespace {

// A window whose menu command and option button both ask through an input box, and whose
// other command closes it.
class Asking : public Form {
public:
    explicit Asking(Desktop& d) : Form(d, "asking") {
        setCaption("询问");
        layout::menu(*this, "mnuFile", "文件(&F)");
        layout::entry(*this, "mnuFile", "mnuAsk", "询问(&A)").onClick = [this] { ask("menu"); };
        layout::entry(*this, "mnuFile", "mnuClose", "关闭(&C)").onClick = [this] { close(); };
        Control& option = layout::option(*this, "Option1", {10, 10, 120, 24});
        option.setText("询问");
        option.onClick = [this] { ask("option"); };
    }
    void ask(const std::string& by) {
        log.push_back(by + ":" + desktop().inputBox("请输入：", "询问", ""));
    }
    std::vector<std::string> log;
};

// Answers every input box that comes up with "5".
struct BoxAnswerer {
    BoxAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                box->setTextValue(QStringLiteral("5"));
                box->accept();
            }
        });
        timer.start(10);
    }
    QTimer timer;
};

bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// The accessible interface of a menu entry, as a screen reader finds it.
QAccessibleInterface* menuEntry(QWidget* window, const QString& name) {
    QMenu* menu = static_cast<QMainWindow*>(window)->menuBar()->actions().first()->menu();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->text(QAccessible::Name) == name)
            return list->child(i);
    return nullptr;
}

void doFirstAction(QAccessibleInterface* target) {
    QAccessibleActionInterface* actions = target->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    actions->doAction(actions->actionNames().first());
}

struct QtAccessibilityTest : ::testing::Test {
    QtAccessibilityTest() {
        desktop.registerWindow("asking", [](Desktop& d) { return std::make_unique<Asking>(d); });
        desktop.registerWindow("keeper",
                               [](Desktop& d) { return std::make_unique<Form>(d, "keeper"); });
        registerHubWindows(desktop);
        desktop.open("keeper"); // keeps the program running while others close
    }
    qt::QtDesktop desktop;
};

TEST_F(QtAccessibilityTest, AWindowIsNamedByItsCaptionAlsoWhenMinimised) {
    Form& form = *desktop.open("asking");
    QWidget* window = desktop.windowOf(form);
    EXPECT_EQ(window->windowIconText(), "询问");
    form.setCaption("询问（暂停）");
    EXPECT_EQ(window->windowIconText(), "询问（暂停）");
    form.setWindowState(WindowState::Minimised);
    ASSERT_TRUE(window->isMinimized());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name),
              "询问（暂停）");
}

TEST_F(QtAccessibilityTest, ControlsThatReadAlikeAreToldApartByTheirDescriptions) {
    Form& solver = *desktop.open("equation");
    for (const auto& [name, description] :
         {std::pair{"Command1", "解一元一次方程"}, std::pair{"Command3", "解不完全三次方程"},
          std::pair{"Command7", "验算一元二次方程"}}) {
        QWidget* button = desktop.windowOf(solver)->widgetOf(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
                  QString::fromUtf8(description));
    }
}

TEST_F(QtAccessibilityTest, ACommandTriggeredByAClientReturnsBeforeItsBoxOpens) {
    const BoxAnswerer answerer;
    for (const char* by : {"menu", "option"}) {
        SCOPED_TRACE(by);
        auto& form = static_cast<Asking&>(*desktop.open("asking"));
        QWidget* window = desktop.windowOf(form);
        doFirstAction(std::string(by) == "menu"
                          ? menuEntry(window, QStringLiteral("询问(A)"))
                          : QAccessible::queryAccessibleInterface(
                                window->findChild<QWidget*>(QStringLiteral("Option1"))));
        EXPECT_EQ(form.log, std::vector<std::string>{}); // the action returned first
        ASSERT_TRUE(waitUntil([&] { return !form.log.empty(); }));
        EXPECT_EQ(form.log, std::vector<std::string>{std::string(by) + ":5"});
        form.close();
    }
}

TEST_F(QtAccessibilityTest, CommandsRunInOrderAndNotForAWindowClosedMeanwhile) {
    std::string order;
    desktop.dispatchLater([&] { order += "a"; });
    desktop.dispatch([&] { order += "b"; }); // an event after the command: it waits its turn
    EXPECT_EQ(order, "ab");

    const BoxAnswerer answerer;
    auto& form = static_cast<Asking&>(*desktop.open("asking"));
    QWidget* window = desktop.windowOf(form);
    doFirstAction(menuEntry(window, QStringLiteral("关闭(C)")));
    doFirstAction(menuEntry(window, QStringLiteral("询问(A)")));
    ASSERT_TRUE(waitUntil([&] { return desktop.find("asking") == nullptr; }));
    desktop.runWaiting();
    EXPECT_EQ(desktop.find("asking"), nullptr);
}

} // namespace
} // namespace shuhai
