// The main routine: one session runs the whole program.

#include "app/session.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sumstack::app::Session session;
    return session.Run();
}
