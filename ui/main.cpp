#include "errorbox.h"
#include "tform1.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[])
{
    // The window is laid out in pixels and stays so whatever the screen's dpi.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    // The display name stays unset: Qt would append it to the window's caption.
    QApplication::setApplicationName(ApplicationTitle);
    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>();
    } catch (const std::exception &failure) {
        showErrorBox(nullptr, QString::fromUtf8(failure.what()));
        return 1;
    }
    Form1->show();
    return app.exec();
}
