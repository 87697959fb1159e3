// Program start of the backtracking demo.
#include "application.h"
#include "uKachelgang.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    TfrmBacktr frmBacktr;
    return app.run(&frmBacktr);
}
