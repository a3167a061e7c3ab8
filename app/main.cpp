// The main routine: one session runs the whole program.

#include "app/caretrest.h"
#include "app/desktop.h"
#include "app/session.h"
#include "app/sessionbus.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    sumstack::app::RequireGraphicalDesktop();
    const auto application = sumstack::app::MakeApplication(argc, argv);
    sumstack::app::LeaveAbsentSessionBusAlone();
    sumstack::app::CaretRest caretRest;
    sumstack::app::Session session;
    return session.Run();
}
