// The pictures carried inside the program, by resource id.
#pragma once

#include <QImage>
#include <QString>

namespace belvorix {

// ":/res/<id>.png"
QString ResourcePath(int id);
// The picture of that id; a null image when the program carries none.
QImage ResourcePicture(int id);

} // namespace belvorix
