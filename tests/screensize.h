#pragma once
// The offscreen platform's one screen given the size of a learner's desktop, for window tests.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QtGui/qpa/qplatformnativeinterface.h>

// Gives the offscreen platform's one screen this size, as a desktop of that size would be (in the
// screen's own pixels; on a screen scaled by QT_SCALE_FACTOR the size in device-independent ones).
inline void SetScreenSize(QSize size)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using TGet = QJsonObject (*)(QPlatformNativeInterface *);
    using TSet = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto get = reinterpret_cast<TGet>(native->nativeResourceForIntegration("configuration"));
    const auto set = reinterpret_cast<TSet>(native->nativeResourceForIntegration("setConfiguration"));
    if (!get || !set)
        qFatal("the platform cannot be given a screen size");
    QJsonObject configuration = get(native);
    QJsonArray screens = configuration[QStringLiteral("screens")].toArray();
    QJsonObject screen = screens.at(0).toObject();
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    screen[QStringLiteral("width")] = qRound(size.width() * scale);
    screen[QStringLiteral("height")] = qRound(size.height() * scale);
    screens[0] = screen;
    configuration[QStringLiteral("screens")] = screens;
    set(configuration, native);
    if (!QTest::qWaitFor([size] { return QGuiApplication::primaryScreen()->availableGeometry().size() == size; }))
        qFatal("the screen did not take its new size");
}

