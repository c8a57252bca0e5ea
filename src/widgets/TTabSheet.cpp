#include "widgets/TTabSheet.h"

TTabSheet::TTabSheet(QWidget *parent)
    : QWidget(parent)
{
}
