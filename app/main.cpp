/*
 * All start-up, the event loop and the exit code are left to TallymoorApp::run.
 */
#include "app/TallymoorApp.h"

int main(int argc, char* argv[])
{
    return TallymoorApp::run(argc, argv);
}
