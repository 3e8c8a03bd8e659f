#pragma once

namespace forms {

class Page;
class PictureBox;

// Begins a drag of the box that lasts until the mouse button is released: from the press
// whose MouseDown handler is running, else only while a button is still held.
void beginDrag(PictureBox &box);

// Wires the MouseDown and DragDrop handlers of a page's definition to its picture boxes.
void connectPictureEvents(Page &page);

} // namespace forms
