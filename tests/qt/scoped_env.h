// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets an environment variable for the life of a test and restores it afterwards.

#include <QByteArray>
#include <QtGlobal>

struct ScopedEnv {
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    const char* name_;
    bool had_;
    QByteArray old_;
};
