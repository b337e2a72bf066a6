// SPDX-License-Identifier: MIT
// The floor: a bare Qt Widgets window with one button, ending after its first paint.
#include "firstpaint.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    quitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
