#include "controls.h"

namespace forms {

void PictureBox::drag()
{
}

void connectPictureEvents(Page &)
{
}

} // namespace forms
