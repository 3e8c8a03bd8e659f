#include "controls.h"

namespace forms {

void PictureBox::drag()
{
}

} // namespace forms
