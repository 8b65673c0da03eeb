#include "errorbox.h"
#include "keyshare.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The window is laid out in pixels and stays so whatever the screen's dpi.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    // The display name stays unset: Qt would append it to the window's caption.
    QApplication::setApplicationName(ApplicationTitle);
    const std::unique_ptr<TForm1> Form1 = createForm1(shippedKeyShareData());
    if (!Form1)
        return 1;
    Form1->show();
    return app.exec();
}
