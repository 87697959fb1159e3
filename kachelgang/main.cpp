// Program start of the backtracking demo.
#include "kachelgang/uKachelgang.h"
#include "platform/core/application.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    TfrmBacktr frmBacktr;
    return app.run(&frmBacktr);
}
