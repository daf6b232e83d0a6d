// The floor a start-up is measured against (bench/startup_timing.py): a bare window of the
// toolkit, one widget with a label, shown as soon as the application exists.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Quarnel 2000");
    label.setWindowTitle("bare window");
    label.show();
    return app.exec();
}
