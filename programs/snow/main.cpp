#include "programs/snow/SnowExchangeFiles.h"
#include "programs/snow/TForm1.h"

#include <QApplication>

// "Nevasko.exe" of the suite: the snow-load calculator, started by the loads
// and client-data dialogs with "Countrycode.txt" beside it.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(SnowExchangeFiles::ApplicationTitle));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
