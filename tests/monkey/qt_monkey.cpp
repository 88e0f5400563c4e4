// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/qt_monkey.h"

#include "learning/learning_windows.h"
#include "learning/record_access.h"
#include "shell/shell_windows.h"
#include "shell/tip_preference.h"
#include "tools/tool_windows.h"
#include "ui/form.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace shuhai::monkey {

namespace {

// A "full disk": no file of the process may grow beyond a few bytes.
void limitFileSize(bool on) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = on ? 4 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

QAction* actionOf(qt::FormWindow& window, const Control& entry) {
    const QString text = QString::fromStdString(entry.text());
    for (QAction* menu : window.menuBar()->actions())
        if (menu->menu())
            for (QAction* action : menu->menu()->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

void sendKey(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

MessageIcon iconOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return MessageIcon::Information;
    case QMessageBox::Warning:
        return MessageIcon::Exclamation;
    case QMessageBox::Critical:
        return MessageIcon::Critical;
    default:
        return MessageIcon::None;
    }
}

// The text as a widget shows it: line breaks as "\n".
QString shown(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

const char* const kChoiceLines[] = {"\"2.71828\"\r\n", "\"0\"\r\n", "\"3.1416\"\r\n"};

} // namespace

QtMonkey::QtMonkey(std::uint64_t seed, QString folder) : folder_(std::move(folder)), source_(seed) {
    // One tool program runs (and ends at once), one is not executable, the others are missing;
    // no calculator can be found.
    QDir(folder_).mkpath(QStringLiteral("partmathtools"));
    QDir(folder_).mkpath(QStringLiteral("bin"));
    QFile runs(folder_ + QStringLiteral("/partmathtools/goldseq.exe"));
    runs.open(QIODevice::WriteOnly);
    runs.write("#!/bin/sh\nexit 0\n");
    runs.close();
    runs.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile inert(folder_ + QStringLiteral("/partmathtools/sieve.exe"));
    inert.open(QIODevice::WriteOnly);
    inert.write("not a program");
    inert.close();
    inert.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("PATH", (folder_ + QStringLiteral("/bin")).toLocal8Bit());
}

QtMonkey::~QtMonkey() {
    endProgram();
    limitFileSize(false);
}

void QtMonkey::fail(std::string invariant, std::string detail) {
    if (!result_.violation)
        result_.violation = Violation{std::move(invariant), std::move(detail)};
}

std::optional<std::string> QtMonkey::preference() const {
    const QString path = folder_ + QStringLiteral("/") + QString::fromLatin1(kTipFile);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void QtMonkey::setFaults(int faults) {
    const QString path = folder_ + QStringLiteral("/") + QString::fromLatin1(kTipFile);
    if ((faults & kFailReads) && !QFileInfo(path).isDir()) {
        QFile::remove(path);
        QDir(folder_).mkdir(QString::fromLatin1(kTipFile));
    } else if (!(faults & kFailReads) && QFileInfo(path).isDir()) {
        QDir(path).removeRecursively();
    }
    limitFileSize((faults & kFailWrites) != 0);
    if (QFileInfo(path).isFile())
        QFile::setPermissions(path, (faults & kFailWrites)
                                        ? QFileDevice::ReadOwner
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void QtMonkey::startProgram(Event& e) {
    endProgram();
    const QString path = folder_ + QStringLiteral("/") + QString::fromLatin1(kTipFile);
    limitFileSize(false);
    if (e.file != StartFile::Keep) {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(path);
    }
    if (e.file == StartFile::Content) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        const std::string content = e.text.str();
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    setFaults(e.faults);

    // The preference file and the tool programs live in the scratch folder.
    auto folders = qt::ResourceFolders::standard();
    folders.programs = {folder_};
    folders.settings = {folder_};
    folders.newSettings = folder_;
    folders.recordData.clear(); // the record in memory, as the model monkey keeps it
    desktop_ = std::make_unique<qt::QtDesktop>(std::move(folders));
    record_ = std::make_unique<RecordAccess>(*desktop_);
    registerShellWindows(*desktop_);
    registerLearningWindows(*desktop_, *record_);
    registerToolWindows(*desktop_);
    invariants_.programStarted(*desktop_, preference());
    observed_ = {};
    invariants_.before(e);
    desktop_->dispatch([this] { desktop_->open("Main"); });
    desktop_->firstWindowShown();
}

void QtMonkey::endProgram() {
    if (!desktop_)
        return;
    desktop_.reset();
    record_.reset();
    // The windows of closed forms are deleted later, and the program's end asked the event
    // loop to quit: let both happen before the next run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<qt::FormWindow*>(w) && w->isVisible())
            fail("ghost-window", "a window is still shown after the program ended");
}

RunResult QtMonkey::run(std::size_t count) {
    count_ = count;
    // Qt never delivers a timer's tick while its previous one is still being handled, and an
    // event may be waiting in a modal box: boxes are answered by a timer of their own.
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [this] { step(); });
    QTimer answerer;
    answerer.setInterval(2);
    QObject::connect(&answerer, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget())
            answer(modal);
    });
    answerer.start();
    while (result_.stats.events < count_ && !result_.violation) {
        Event start = source_.next(desktop_.get());
        play(std::move(start));
        if (!desktop_ || desktop_->ended())
            continue;
        driver.start();
        QApplication::exec();
        driver.stop();
    }
    endProgram();
    return std::move(result_);
}

// One step of the event loop: play the next event unless one is still under way (waiting in a
// box or for the clock) or a box waits for its answer.
void QtMonkey::step() {
    if (busy_ || QApplication::activeModalWidget() || !desktop_ || desktop_->ended())
        return;
    if (result_.stats.events >= count_ || result_.violation) {
        QCoreApplication::quit();
        return;
    }
    Event e = source_.next(desktop_.get());
    if (e.kind == Kind::Start)
        return;
    play(std::move(e));
    if (desktop_->ended() || result_.violation)
        QCoreApplication::quit();
}

void QtMonkey::play(Event e) {
    busy_ = true;
    current_ = &e;
    if (e.kind == Kind::Start) {
        startProgram(e);
    } else {
        observed_ = {};
        invariants_.before(e);
        apply(e);
        // Menu commands and option buttons run once control is back in the event loop.
        if (desktop_)
            desktop_->runWaiting();
    }
    observed_.preference = preference();
    // A tip choice that did not reach the file is a write that failed.
    if (e.form == "kaishi" && e.kind == Kind::Click && e.control.size() == 8 &&
        e.control.compare(0, 7, "Command") == 0 && e.control[7] >= '1' && e.control[7] <= '3' &&
        observed_.preference != std::string(kChoiceLines[e.control[7] - '1']))
        observed_.refusedWrites = 1;
    if (auto v = invariants_.after(e, observed_))
        fail(v->invariant, v->detail);
    checkBinding(e);
    result_.stats.inputBoxes += observed_.inputs.size();
    result_.stats.messageBoxes += observed_.messages.size();
    if (desktop_)
        for (Form* f : desktop_->openForms())
            result_.stats.windows.insert(f->name());
    ++result_.stats.events;
    ++result_.stats.byKind[static_cast<int>(e.kind)];
    current_ = nullptr;
    result_.events.push_back(std::move(e));
    busy_ = false;
}

void QtMonkey::apply(const Event& e) {
    qt::QtDesktop& d = *desktop_;
    Form* form = e.form.empty() ? nullptr : d.find(e.form);
    qt::FormWindow* window = form ? d.windowOf(*form) : nullptr;
    const bool usable = window && form->visible() && !d.ended();
    switch (e.kind) {
    case Kind::Start:
        break;
    case Kind::Click: {
        const Control* c = usable ? form->find(e.control) : nullptr;
        if (!c || !clickable(*c))
            break;
        if (c->kind() == ControlKind::MenuEntry) {
            if (QAction* action = actionOf(*window, *c))
                action->trigger();
        } else if (auto* button = qobject_cast<QAbstractButton*>(window->widgetOf(c->name()))) {
            button->click();
        } else if (auto* label = qobject_cast<QLabel*>(window->widgetOf(c->name()))) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                              label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(label, &press);
        }
        break;
    }
    case Kind::Paste:
    case Kind::Key:
    case Kind::Backspace: {
        const Control* c = usable ? form->find(e.control) : nullptr;
        auto* edit =
            c && usableBox(*c) ? qobject_cast<QLineEdit*>(window->widgetOf(c->name())) : nullptr;
        if (!edit)
            break;
        edit->setFocus();
        const QString text = QString::fromStdString(e.text.str());
        if (e.kind == Kind::Paste)
            edit->selectAll();
        else
            edit->end(false);
        if (e.kind == Kind::Backspace || (e.kind == Kind::Paste && text.isEmpty()))
            sendKey(edit, Qt::Key_Backspace);
        else
            sendKey(edit, 0, text);
        break;
    }
    case Kind::Enter:
        if (usable)
            sendKey(window, Qt::Key_Return);
        break;
    case Kind::CloseBox:
        if (usable)
            window->close();
        break;
    case Kind::Advance:
        // Real time passes: mostly a moment, now and then long enough for a one-second timer
        // to tick in between (they tick while the other events are played, too).
        wait(e.number >= 500000 ? 1100 : static_cast<int>(std::min<std::int64_t>(e.number, 10)));
        break;
    case Kind::WindowState:
        if (usable) {
            if (e.number == 1)
                window->showMinimized();
            else if (e.number == 2)
                window->showMaximized();
            else
                window->showNormal();
        }
        break;
    case Kind::Fault:
        // A running program's preference file becomes read-only or its disk full; that it
        // turns into a directory is a fault of the start only, as it would take the file away.
        setFaults((e.faults & ~kFailReads) |
                  (QFileInfo(folder_ + QStringLiteral("/Kestrel.SWC")).isDir() ? kFailReads : 0));
        break;
    }
}

void QtMonkey::wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void QtMonkey::answer(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        observed_.messages.push_back(
            {box->text().toStdString(), box->windowTitle().toStdString(), iconOf(box->icon())});
        box->accept();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        const testing::InputRecord record{input->labelText().toStdString(),
                                          input->windowTitle().toStdString(),
                                          input->textValue().toStdString()};
        Text given = source_.answer(record);
        const std::string text = given.str();
        observed_.inputs.emplace_back(record, text);
        if (current_)
            current_->answers.push_back(std::move(given));
        if (text.empty()) {
            input->reject();
        } else {
            input->setTextValue(QString::fromStdString(text));
            input->accept();
        }
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->reject(); // the export's save dialog: cancelled, as the model monkey's is
    } else {
        fail("unknown-box", "a modal window that is no message, input or save box");
        modal->close();
    }
}

// The widgets follow the forms: every open form has its window, shown exactly when the form is
// visible; its text boxes show the form's text; no window of a closed form is on screen.
void QtMonkey::checkBinding(const Event& e) {
    if (!desktop_ || desktop_->ended())
        return;
    for (Form* form : desktop_->openForms()) {
        qt::FormWindow* window = desktop_->windowOf(*form);
        if (!window) {
            fail("binding", form->name() + " has no window");
            continue;
        }
        if (window->isVisible() != form->visible())
            fail("binding", form->name() + "'s window is " +
                                (window->isVisible() ? "shown" : "hidden") + " after " + format(e));
        for (const auto& c : form->controls()) {
            QWidget* w = window->widgetOf(c->name());
            if (!w)
                continue;
            if (w->isEnabled() != c->enabled() || w->isVisibleTo(window) != c->visible())
                fail("binding", form->name() + "." + c->name() + " differs from its widget");
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() != shown(c->text()))
                fail("binding", form->name() + "." + c->name() + " shows " +
                                    edit->text().left(40).toStdString() + " for " +
                                    c->text().substr(0, 40));
            if (auto* area = qobject_cast<QPlainTextEdit*>(w);
                area && area->toPlainText() != shown(c->text()))
                fail("binding", form->name() + "." + c->name() + " shows other text");
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<qt::FormWindow*>(w);
        if (!window || !window->isVisible())
            continue;
        bool open = false;
        for (Form* form : desktop_->openForms())
            open = open || desktop_->windowOf(*form) == window;
        if (!open)
            fail("ghost-window", "a window of a closed form is on screen");
    }
}

} // namespace shuhai::monkey
