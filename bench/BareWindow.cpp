// The floor under the app's start-up time and memory: a headless Qt Quick window of the stage's size, with
// one label, which exits after its first frame.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { text: 'Gain'; textFormat: Text.PlainText }", {});
    const std::unique_ptr<QQuickItem> label(qobject_cast<QQuickItem*>(component.create()));
    if (!label)
        return EXIT_FAILURE;

    QQuickWindow window;
    window.resize(640, 1136);
    label->setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    return QGuiApplication::exec();
}
