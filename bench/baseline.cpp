// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up, memory and idle cost: the smallest Qt Widgets program with a
// window like the main panel (a menu bar, twelve buttons with Chinese captions, two labels and a
// one-second timer counting down in a label), linked with Qt Multimedia and holding the ten
// cues beside it preloaded. It does nothing else, so any cost above it is ours.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <array>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("基准窗口"));
    QMenu* control = window.menuBar()->addMenu(QStringLiteral("控制(&C)"));
    control->addAction(QStringLiteral("开始随机练习(&S)"));
    control->addSeparator();
    control->addAction(QStringLiteral("退出(&X)"), &app, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(QStringLiteral("简要说明(&H)"));
    help->addAction(QStringLiteral("再版说明"));
    help->addAction(QStringLiteral("关于(&A)"));

    auto* panel = new QWidget;
    panel->setFixedSize(420, 384);
    window.setCentralWidget(panel);
    auto* title = new QLabel(QStringLiteral("欢迎使用数海飞鹰口算练习软件！"), panel);
    title->setGeometry(16, 14, 380, 30);
    const std::array<const char*, 12> captions{
        "加",   "减",       "乘",           "除",       "乘方",         "开方",
        "阶乘", "排列组合", "一元二次方程", "随机练习", "数学工具集锦", "再见"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), panel);
        button->setGeometry(24 + static_cast<int>(i % 3) * 128, 58 + static_cast<int>(i / 3) * 64,
                            116, 54);
    }
    auto* seconds = new QLabel(QStringLiteral("20"), panel);
    seconds->setGeometry(20, 326, 250, 44);

    int left = 20;
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        left = left > 0 ? left - 1 : 20;
        seconds->setNum(left);
    });
    tick.start();

    const QDir cues(QCoreApplication::applicationDirPath() + QStringLiteral("/sound"));
    for (const QString& name : cues.entryList({QStringLiteral("*.wav")}, QDir::Files).mid(0, 10)) {
        auto* effect = new QSoundEffect(&window);
        effect->setSource(QUrl::fromLocalFile(cues.filePath(name)));
    }

    window.show();
    return QApplication::exec();
}
