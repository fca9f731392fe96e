// What the program sets up once before its window: Qt's French texts and the
// fonts the table names.
#pragma once

namespace belvorix {

void PrepareApplication();

} // namespace belvorix
