// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/cue_player.h"

#include "ui/qt/resource_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace shuhai::qt {

CuePlayer::CuePlayer(QObject* parent) : QObject(parent) {}

QSoundEffect* CuePlayer::effect(const QString& file) {
    auto it = effects_.find(file);
    if (it != effects_.end())
        return it->second;
    auto* e = new QSoundEffect(this);
    e->setSource(QUrl::fromLocalFile(file));
    effects_.emplace(file, e);
    return e;
}

void CuePlayer::start(const QString& file) {
    QSoundEffect* next = effect(file);
    if (playing_ && playing_ != next)
        playing_->stop();
    playing_ = next;
    next->play();
}

void CuePlayer::play(std::string_view path) {
    const QString file = findExisting(path);
    if (file.isEmpty())
        return;
    if (!ready_) {
        waiting_ = file; // a later cue cuts off an earlier one anyway
        return;
    }
    start(file);
}

void CuePlayer::preload() {
    if (ready_)
        return;
    ready_ = true;
    const QString folder = findExisting("sound\\1.wav");
    if (!folder.isEmpty()) {
        const QDir dir = QFileInfo(folder).dir();
        for (const QString& name : dir.entryList({QStringLiteral("*.wav")}, QDir::Files))
            effect(dir.filePath(name));
    }
    if (!waiting_.isEmpty())
        start(waiting_);
    waiting_.clear();
}

} // namespace shuhai::qt
