// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the sound cues without waiting: each cue is loaded once, a new cue cuts off the one
// still playing, and a missing file or a machine without sound is silent.

#include <QObject>
#include <QString>

#include <map>
#include <string_view>

class QSoundEffect;

namespace shuhai::qt {

class CuePlayer : public QObject {
public:
    explicit CuePlayer(QObject* parent = nullptr);
    void play(std::string_view path);
    // Loads every cue in the sound folder, so that the first play of each starts at once.
    // Until then (the first window is not on screen yet), requests wait.
    void preload();

private:
    QSoundEffect* effect(const QString& file);
    void start(const QString& file);

    std::map<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
    QString waiting_;
    bool ready_ = false;
};

} // namespace shuhai::qt
