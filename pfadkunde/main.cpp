// Program start of the tutorial demo; a maze file named on the command line opens after Info.
#include "pfadkunde/ownMaze.h"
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
    if (QCoreApplication::arguments().size() > 1)
        frmPfadkunde.Labyrinth->OpenAtStart(QCoreApplication::arguments().at(1));
    return app.run(&frmPfadkunde);
}
