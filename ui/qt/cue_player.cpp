// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/cue_player.h"

#include "ui/qt/resource_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace shuhai::qt {

namespace {

// Stops an effect and deletes it once Qt has left its audio callbacks.
void retire(QSoundEffect* effect) {
    effect->stop();
    effect->deleteLater();
}

} // namespace

CuePlayer::CuePlayer(QStringList folders, QObject* parent)
    : QObject(parent), folders_(std::move(folders)) {}

void CuePlayer::load(const QString& file) {
    if (loaded_.contains(file))
        return;
    auto* e = new QSoundEffect(this);
    e->setSource(QUrl::fromLocalFile(file));
    loaded_.emplace(file, e);
}

void CuePlayer::start(const QString& file) {
    load(file);
    if (playing_)
        retire(playing_);
    auto* e = new QSoundEffect(this);
    // A finished or unplayable effect goes at once; one that never starts (no sound server)
    // goes when the next cue replaces it.
    connect(e, &QSoundEffect::playingChanged, this, [e] {
        if (!e->isPlaying())
            e->deleteLater();
    });
    connect(e, &QSoundEffect::statusChanged, this, [e] {
        if (e->status() == QSoundEffect::Error)
            e->deleteLater();
    });
    e->setSource(QUrl::fromLocalFile(file)); // the sample comes from the cache
    e->play();
    playing_ = e;
}

void CuePlayer::play(std::string_view path) {
    const QString file = findIn(folders_, path);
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
    const QString folder = findIn(folders_, "sound\\1.wav");
    if (!folder.isEmpty()) {
        const QDir dir = QFileInfo(folder).dir();
        for (const QString& name : dir.entryList({QStringLiteral("*.wav")}, QDir::Files))
            load(dir.filePath(name));
    }
    if (!waiting_.isEmpty())
        start(waiting_);
    waiting_.clear();
}

} // namespace shuhai::qt
