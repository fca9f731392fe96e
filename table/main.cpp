// Belvorix: French tarot at the table.
#include <QApplication>

#include "table/application.h"
#include "table/frm_t.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    belvorix::PrepareApplication();
    belvorix::frmT table;
    table.show();
    return app.exec();
}
