/*
 * Maps each numeric id to its embedded PNG path and loads that picture.
 */
#include "belvorix_resources.h"

namespace belvorix {

QString ResourcePath(int id) { return QStringLiteral(":/res/%1.png").arg(id); }

QImage ResourcePicture(int id) { return QImage(ResourcePath(id)); }

} // namespace belvorix
