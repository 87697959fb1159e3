// Program start of the maze display demo.
#include "gitterzeig/uDemo.h"
#include "platform/core/application.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    TfrmDemo1 frmDemo1;
    return app.run(&frmDemo1);
}
