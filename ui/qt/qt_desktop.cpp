// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_desktop.h"

#include "ui/form.h"
#include "ui/qt/cue_player.h"
#include "ui/qt/form_window.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/resource_paths.h"
#include "ui/qt/whole_file.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTime>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace shuhai::qt {

namespace {

// The desktop's own calculator, which "calc.exe" stands for; empty when there is none.
QString findCalculator() {
#ifdef Q_OS_WIN
    return QStandardPaths::findExecutable(QStringLiteral("calc.exe"));
#else
    for (const char* name : {"gnome-calculator", "kcalc", "qalculate-gtk", "galculator", "xcalc"})
        if (QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
            !found.isEmpty())
            return found;
    return {};
#endif
}

// Starts a program with no arguments and leaves it to itself; false when it cannot start.
bool startDetached(const QString& program, const QString& workingDirectory) {
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(workingDirectory);
#ifdef Q_OS_WIN
    // Minimised, with the focus: the tool waits on the taskbar.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    return process.startDetached();
}

// The file the learner picks in a save dialog that starts in the documents folder with the
// suggested name; empty on Cancel. A name typed without an extension gets the filter's first
// one, and the dialog asks before that file is overwritten too.
QString askSavePath(QWidget* parent, const QString& title, const QString& suggestedName,
                    const QString& filter) {
    QFileDialog dialog(parent, title);
    dialog.setWindowIconText(title); // its name also when minimised
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath(); // a desktop without a documents folder
    dialog.setDirectory(documents);
    dialog.selectFile(QDir(documents).filePath(suggestedName));
    const QRegularExpressionMatch suffix =
        QRegularExpression(QStringLiteral(R"(\*\.([^\s;)*]+))")).match(filter);
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

QtDesktop::QtDesktop(ResourceFolders folders)
    : folders_(std::move(folders)),
      random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())),
      cues_(std::make_unique<CuePlayer>(folders_.data)) {}

QtDesktop::~QtDesktop() {
    quit();
    collectClosed();
}

// Handlers run in the order their events came: one dispatched now runs after those that were
// dispatched for later and still wait.
void QtDesktop::dispatch(std::function<void()> handler) {
    handlers_.add(std::move(handler));
    runWaiting();
}

void QtDesktop::dispatchLater(std::function<void()> handler) {
    handlers_.add(std::move(handler));
    if (handlers_.running() || runQueued_)
        return;
    runQueued_ = true;
    QMetaObject::invokeMethod(
        &later_,
        [this] {
            runQueued_ = false;
            runWaiting();
        },
        Qt::QueuedConnection);
}

void QtDesktop::runWaiting() {
    if (handlers_.run())
        collectClosed();
}

void QtDesktop::dispatchTick(Timer& timer, std::uint64_t generation) {
    handlers_.addTick(timer, generation);
    runWaiting();
}

void QtDesktop::firstWindowShown() {
    // Drawn once the first window is up, so that drawing it never delays the first frame.
    QApplication::setWindowIcon(programIcon());
    cues_->preload();
}

FormWindow* QtDesktop::windowOf(const Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

void QtDesktop::attach(Form& form) {
    windows_[&form] = new FormWindow(*this, form);
}

void QtDesktop::detach(Form& form) {
    const auto it = windows_.find(&form);
    if (it == windows_.end())
        return;
    it->second->detachForm();
    windows_.erase(it);
    handlers_.forget(form);
}

void QtDesktop::programEnded() {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QWidget* QtDesktop::activeWindow() const {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (const auto& [form, window] : windows_)
        if (window->isVisible())
            return window;
    return nullptr;
}

void QtDesktop::messageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                       QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(icons[static_cast<int>(icon)], QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, activeWindow());
    box.setWindowIconText(box.windowTitle()); // its name also when minimised
    box.exec();
}

bool QtDesktop::confirm(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::NoButton, activeWindow());
    box.setWindowIconText(box.windowTitle()); // its name also when minimised
    QPushButton* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::string QtDesktop::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    QInputDialog box(activeWindow());
    box.setWindowTitle(QString::fromStdString(title));
    box.setWindowIconText(box.windowTitle()); // its name also when minimised
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(defaultText));
    return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
}

void QtDesktop::playCue(std::string_view path) {
    cues_->play(path);
}

bool QtDesktop::startProgram(std::string_view path) {
    if (path == "calc.exe") {
        const QString calculator = findCalculator();
        return !calculator.isEmpty() && startDetached(calculator, {});
    }
    for (const QString& program : findPrograms(folders_.programs, path))
        if (startDetached(program, QFileInfo(program).absolutePath()))
            return true;
    return false;
}

double QtDesktop::secondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::optional<std::string> QtDesktop::readFile(std::string_view path) {
    const QString found = findIn(folders_.settings, path);
    if (found.isEmpty())
        return std::nullopt;
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(64 * 1024).toStdString();
}

bool QtDesktop::writeFile(std::string_view path, std::string_view content) {
    // Rewrite the file where it was found, or create it in the configuration folder; the new
    // content replaces the old only once it is completely on disk.
    QString target = findIn(folders_.settings, path);
    if (target.isEmpty()) {
        target = QDir(folders_.newSettings).filePath(nativeRelative(path));
        QDir().mkpath(folders_.newSettings);
    }
    return writeWholeFile(target, content);
}

SaveOutcome QtDesktop::saveAs(const std::string& title, const std::string& suggestedName,
                              const std::string& filter, std::string_view content) {
    const QString path =
        askSavePath(activeWindow(), QString::fromStdString(title),
                    QString::fromStdString(suggestedName), QString::fromStdString(filter));
    if (path.isEmpty())
        return SaveOutcome::Cancelled;
    return writeWholeFile(path, content) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

std::string QtDesktop::recordPath() {
    if (folders_.recordData.isEmpty() || !QDir().mkpath(folders_.recordData))
        return {};
    return QDir(folders_.recordData).filePath(QStringLiteral("record.sqlite3")).toStdString();
}

} // namespace shuhai::qt
