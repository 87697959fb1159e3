// Program start of the maze display demo.
#include "application.h"
#include "uDemo.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    TfrmDemo1 frmDemo1;
    return app.run(&frmDemo1);
}
