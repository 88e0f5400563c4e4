// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the sound cues without waiting: each cue is loaded once, a new cue cuts off the one
// still playing, and a missing file or a machine without sound is silent.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <string_view>

class QSoundEffect;

namespace shuhai::qt {

class CuePlayer : public QObject {
public:
    // Cues are looked for in these folders, in order.
    explicit CuePlayer(QStringList folders, QObject* parent = nullptr);
    void play(std::string_view path);
    // Loads every cue in the sound folder, so that the first play of each starts at once.
    // Until then (the first window is not on screen yet), requests wait.
    void preload();

private:
    void load(const QString& file);
    void start(const QString& file);

    // One effect per cue that is never played: it keeps the decoded sample in Qt's cache.
    std::map<QString, QSoundEffect*> loaded_;
    QStringList folders_;
    // Every play gets an effect of its own. Qt 6.4 sizes the audio stream of a replayed effect
    // from the buffer it was granted the time before, which shrinks on every play until the
    // stream no longer starts; a fresh effect asks afresh.
    QPointer<QSoundEffect> playing_;
    QString waiting_;
    bool ready_ = false;
};

} // namespace shuhai::qt
