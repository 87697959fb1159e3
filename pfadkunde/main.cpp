// Program start of the tutorial demo.
#include "application.h"
#include "uAbout.h"
#include "uPfadkunde.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    platform::Application::setTitle(QStringLiteral("Tutorial-Demo"));
    TfrmPfadkunde frmPfadkunde;
    TfrmAbout About(&frmPfadkunde);
    return app.run(&frmPfadkunde);
}
