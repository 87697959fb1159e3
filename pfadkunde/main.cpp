// Program start of the tutorial demo; the files named on the command line open after Info.
#include "pfadkunde/ownSearchTab.h"
#include "pfadkunde/uAbout.h"
#include "pfadkunde/uPfadkunde.h"
#include "platform/core/application.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    platform::Application::setTitle(QStringLiteral("Tutorial-Demo"));
    TfrmPfadkunde frmPfadkunde;
    TfrmAbout About(&frmPfadkunde);
    OpenAtStart(frmPfadkunde, QCoreApplication::arguments().mid(1));
    return app.run(&frmPfadkunde);
}
