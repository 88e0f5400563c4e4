// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"
#include "ui/window_names.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace shuhai {
namespace {

// The message text shown once for each successful start of a tool whose order is not ProgramOnly;
// failed starts show a separate failure text instead.
const char* const kStarted = "程序已启动在下方任务栏。";

// The hub's buttons that the tests press by what they do, and the main panel's button that
// opens the hub.
const char* const kReturnButton = "Command4";
const char* const kEquationButton = "Command1";
const char* const kMathTableButton = "Command2";
const char* const kNumberGuessButton = "Command3";
const char* const kCalculatorButton = "Command5"; // at the top of the left column
const char* const kPanelToolsButton = "Command13";

// The hub opened from the main panel. The game windows are plain stand-ins here; a test leaves
// them the way every built-in tool leaves, by showing the hub and closing.
struct HubSession {
    // Windows must be registered before Main starts, and Kestrel.SWC is written before Main starts
    // too. A later test rewrites it to "0" and shows that a restarted panel then opens
    // differently. Cues are cleared last, so a test sees only the cues its own actions cause.
    HubSession() {
        registerShellWindows(desktop);
        registerHubWindows(desktop);
        // Both get a bare Form factory, so pressing their hub buttons opens an empty window under
        // the tool's name.
        for (const char* name : {"numberguess", "mathtable"})
            desktop.registerWindow(name,
                                   [name](Desktop& d) { return std::make_unique<Form>(d, name); });
        desktop.files["Kestrel.SWC"] = "\"2.71828\"\r\n";
        main = desktop.start("Main");
        // If pressing the panel's button fails to open the hub, hub stays null; the first test
        // asserts against that.
        desktop.click(*main, kPanelToolsButton);
        hub = desktop.find("mathtools");
        desktop.cues.clear();
    }
    // Keeps only the texts, in the order the messages were shown, so a test can compare the whole
    // sequence against one vector.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop.messages)
            texts.push_back(m.text);
        return texts;
    }

    testing::TestDesktop desktop;
    Form* main = nullptr;
    Form* hub = nullptr;
};

// Each test gets one session from the fixture; tests that need a hub in a particular fresh state
// build more HubSessions locally.
struct ToolsHubTest : ::testing::Test, HubSession {};

TEST_F(ToolsHubTest, OpensBesideTheMainPanelWithTwoColumnsOfNine) {
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(main->visible());
    EXPECT_EQ(hub->caption(), "数学工具集锦");
    EXPECT_EQ(hub->backColour(), (Rgb{0, 0, 128}));
    EXPECT_FALSE(hub->style().maximiseButton);
    EXPECT_EQ(hub->control("Label1").text(),
              "    作者的话：以下工具是一些实用的求解数学问题的小程序，在该版本中整理出来献给大家，"
              "希望能对大家学习有所帮助。");
    for (const char* label : {"Label1", "Label2"})
        EXPECT_EQ(hub->control(label).foreColour(), colours::white) << label;
    // Because the return button is the default button, pressing Enter on the hub acts like
    // clicking it, which the returning test relies on.
    EXPECT_EQ(hub->defaultButton(), &hub->control(kReturnButton));
    EXPECT_EQ(hub->tabOrder().front()->name(), kReturnButton);

    // Only these four buttons lack the Rgb{192, 255, 192} back colour; every other listed button
    // must have it.
    const std::set<std::string> titleBarColoured{"Command6", "Command7", "Command8", "Command9"};
    // Top to bottom in each column.
    using Column = std::vector<std::pair<const char*, const char*>>;
    const Column columns[] = {
        {{"Command5", "Windows计算器"},
         {"Command1", "解方程器"},
         {"Command2", "电子数学用表"},
         {"Command11", "排列组合数计算器"},
         {"Command15", "素数搜索器"},
         {"Command13", "数列预览器"},
         {"Command18", "关于直线的对称点坐标"},
         {"Command12", "三边全解三角形"},
         {"Command14", "求历史或将来的某一天星期几"}},
        {{"Command3", "猜数游戏"},
         {"Command17", "平面距离计算"},
         {"Command10", "斐波那契数列"},
         {"Command16", "求最大公约数与最小公倍数"},
         {"Command9", "锐角三角函数综合(仅限非Vista)"},
         {"Command7", "蹲蹲站站游戏（仅限非Vista用户）"},
         {"Command8", "勾股数搜索（仅限非Vista用户）"},
         {"Command6", "简单数据求和平均(仅限非Vista）"},
         {"Command4", "返回主菜单"}},
    };
    for (const Column& column : columns) {
        // The column's x comes from its first button, and every later button must match it, so
        // each column is one aligned stack.
        const int x = hub->control(column.front().first).geometry().x;
        // Starting at -1 lets the first button pass the strictly-greater check at any y from 0 up;
        // each later button must sit strictly below the one before it.
        int y = -1;
        for (const auto& [name, caption] : column) {
            SCOPED_TRACE(name);
            const Control& b = hub->control(name);
            EXPECT_EQ(b.text(), caption);
            EXPECT_EQ(b.geometry().x, x);
            EXPECT_GT(b.geometry().y, y);
            y = b.geometry().y;
            // count yields 0 or 1, so the negation is true for buttons outside the set; those must
            // have the colour, and the four inside it must not.
            EXPECT_EQ(b.backColour() == (Rgb{192, 255, 192}), !titleBarColoured.count(name));
        }
    }
    // The calculator heads the first column and number guessing heads the second, so the first
    // column lies to the left.
    EXPECT_LT(hub->control(kCalculatorButton).geometry().x,
              hub->control(kNumberGuessButton).geometry().x);
}

// Where a tool's started message falls relative to its program start. MessageFirst shows the
// message before starting, and ProgramFirst starts first and then shows it. ProgramOnly shows no
// message.
enum class Order { MessageFirst, ProgramFirst, ProgramOnly };

TEST(ToolsHub, ProgramsStartInTheirOrderAndMissingOnesAreNamed) {
    struct Case {
        const char* button;
        const char* program;
        const char* tool;
        Order order;
    };
    const Case cases[] = {
        {"Command5", "calc.exe", "Windows计算器", Order::ProgramOnly},
        {"Command11", "partmathtools\\choosenk.exe", "排列组合数计算器", Order::ProgramFirst},
        {"Command15", "partmathtools\\sieve.exe", "素数搜索器", Order::MessageFirst},
        {"Command13", "partmathtools\\termview.exe", "数列预览器", Order::MessageFirst},
        {"Command18", "partmathtools\\mirrorpt.exe", "关于直线的对称点坐标", Order::MessageFirst},
        {"Command12", "partmathtools\\threeside.exe", "三边全解三角形", Order::MessageFirst},
        {"Command14", "partmathtools\\weekfind.exe", "求历史或将来的某一天星期几",
         Order::MessageFirst},
        {"Command17", "partmathtools\\planelen.exe", "平面距离计算", Order::MessageFirst},
        {"Command10", "partmathtools\\goldseq.exe", "斐波那契数列", Order::MessageFirst},
        {"Command16", "partmathtools\\gcdlcm.exe", "求最大公约数与最小公倍数", Order::MessageFirst},
        {"Command9", "partmathtools\\sincos.exe", "锐角三角函数综合", Order::ProgramOnly},
        {"Command7", "partmathtools\\squatplay.exe", "蹲蹲站站游戏", Order::ProgramOnly},
        {"Command8", "partmathtools\\pytriple.exe", "勾股数搜索", Order::ProgramOnly},
        {"Command6", "partmathtools\\meansum.exe", "简单数据求和平均", Order::ProgramOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh session per case keeps earlier cases' started programs and messages out of the
        // comparison.
        HubSession started;
        started.desktop.click(*started.hub, c.button);
        // A second click must start the program again, so startedPrograms holds the path twice.
        started.desktop.click(*started.hub, c.button);
        EXPECT_EQ(started.desktop.startedPrograms,
                  (std::vector<std::string>{c.program, c.program}));
        const auto shown = c.order == Order::ProgramOnly
                               ? std::vector<std::string>{}
                               : std::vector<std::string>{kStarted, kStarted};
        EXPECT_EQ(started.messageTexts(), shown);

        // A program that cannot start shows where its start came: after the started message,
        // or in place of it.
        HubSession missing;
        // Listing the path makes its start fail. Only MessageFirst tools have already shown the
        // started message when that happens; the others show the failure in its place.
        missing.desktop.missingPrograms = {c.program};
        missing.desktop.click(*missing.hub, c.button);
        const std::string failure =
            "无法启动“" + std::string(c.tool) + "”：找不到这个程序，或者它不能运行。";
        const auto told = c.order == Order::MessageFirst
                              ? std::vector<std::string>{kStarted, failure}
                              : std::vector<std::string>{failure};
        EXPECT_EQ(missing.messageTexts(), told);
        for (const auto& m : missing.desktop.messages) {
            EXPECT_EQ(m.title, "数海飞鹰");
            EXPECT_EQ(m.icon, MessageIcon::Information);
        }
        EXPECT_TRUE(missing.hub->visible());
        // Two forms means only Main and the hub: a failed start opens no window and closes
        // neither.
        EXPECT_EQ(missing.desktop.openForms().size(), 2u);
        EXPECT_TRUE(missing.desktop.cues.empty());
    }
}

// This builds its own session instead of using the fixture's, because computerPrograms must be off
// before the click. The failure text then gives a different reason from the missing-program text
// in the previous test.
TEST_F(ToolsHubTest, APageThatCannotStartTheCalculatorSaysWhy) {
    HubSession page;
    page.desktop.computerPrograms = false;
    page.desktop.missingPrograms = {"calc.exe"};
    page.desktop.click(*page.hub, "Command5");
    EXPECT_EQ(page.messageTexts(),
              std::vector<std::string>{"无法启动“Windows计算器”：在网页中不能启动电脑上的程序。"});
}

TEST_F(ToolsHubTest, ToolWindowsTakeTheHubsPlaceAndLeavingBringsANewOne) {
    for (const auto& [button, tool] :
         {std::pair{kEquationButton, "equation"}, std::pair{kNumberGuessButton, "numberguess"}}) {
        SCOPED_TRACE(tool);
        // The hub is looked up again on each pass, because the previous pass closed the old hub
        // and a new one was opened.
        hub = desktop.find("mathtools");
        desktop.click(*hub, button);
        // Opening either tool window closes the hub rather than hiding it.
        EXPECT_EQ(desktop.find("mathtools"), nullptr);
        Form* opened = desktop.find(tool);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->visible());
        if (std::string(tool) == "equation") {
            // The equation window leaves through its own menu command; the numberguess window is a
            // bare Form, so the test leaves it by hand.
            desktop.click(*opened, "mnuFileExit");
        } else {
            desktop.show("mathtools");
            opened->close();
        }
        // Either way of leaving must end with a hub open and visible again.
        ASSERT_NE(desktop.find("mathtools"), nullptr);
        EXPECT_TRUE(desktop.find("mathtools")->visible());
    }
    EXPECT_TRUE(main->visible());
    // Tool windows start no external program and show no message.
    EXPECT_TRUE(desktop.startedPrograms.empty());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ToolsHubTest, TheMathTableOpensBesideTheHub) {
    // Unlike the other tool windows, the math table leaves the very same hub object open and
    // visible.
    desktop.click(*hub, kMathTableButton);
    ASSERT_NE(desktop.find("mathtable"), nullptr);
    EXPECT_EQ(desktop.find("mathtools"), hub);
    EXPECT_TRUE(hub->visible());
}

TEST(ToolsHub, AToolWindowThatCannotOpenLeavesTheHubOpen) {
    // A game window that closes itself while it loads.
    class Refused : public Form {
    public:
        explicit Refused(Desktop& d) : Form(d, windows::numberGuess) {}
        void load() override { close(); }
    };
    testing::TestDesktop d;
    registerHubWindows(d);
    d.registerWindow(windows::numberGuess,
                     [](Desktop& dd) { return std::make_unique<Refused>(dd); });
    // Without Main, the hub is the program's only window. If it closed in favour of a window that
    // then shuts itself, nothing would be left open. The test checks that the same hub stays and
    // the program has not ended.
    Form& lone = *d.start("mathtools");
    d.click(lone, kNumberGuessButton);
    EXPECT_EQ(d.find("mathtools"), &lone);
    EXPECT_FALSE(d.ended());
}

TEST_F(ToolsHubTest, ReturningClosesTheHubAndShowsTheMainPanel) {
    // Both the button click and Enter, through the default button, are checked; each pass opens a
    // new hub because the previous pass closed it.
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "click");
        Form& h = *desktop.show("mathtools");
        if (byEnter)
            desktop.pressEnter(h);
        else
            desktop.click(h, kReturnButton);
        EXPECT_EQ(desktop.find("mathtools"), nullptr);
        EXPECT_TRUE(main->visible());
    }
    // Also after the panel itself was closed: it comes back, and the program goes on.
    Form& h = *desktop.show("mathtools");
    // Closing Main while the hub is open does not end the program; returning must then open a new
    // Main.
    desktop.pressCloseBox(*main);
    desktop.click(h, kReturnButton);
    EXPECT_FALSE(desktop.ended());
    ASSERT_NE(desktop.find("Main"), nullptr);
    EXPECT_EQ(desktop.find("mathtools"), nullptr);
}

TEST_F(ToolsHubTest, APanelThatStartsUpAnewStaysBehindItsTipWindow) {
    desktop.pressCloseBox(*main);
    // With Main closed, returning starts it afresh, and this file content makes that start keep
    // the panel hidden while the kaishi window is shown.
    desktop.files["Kestrel.SWC"] = "\"0\"\r\n";
    desktop.click(*hub, kReturnButton);
    Form* panel = desktop.find("Main");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->visible());
    ASSERT_NE(desktop.find("kaishi"), nullptr);
    EXPECT_TRUE(desktop.find("kaishi")->visible());
}

TEST_F(ToolsHubTest, TheCloseBoxClosesOnlyTheHub) {
    // The hub's close box must not end the program or hide Main.
    desktop.pressCloseBox(*hub);
    EXPECT_EQ(desktop.find("mathtools"), nullptr);
    EXPECT_TRUE(main->visible());
}

} // namespace
} // namespace shuhai
