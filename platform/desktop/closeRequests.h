// The window manager's close request for a form that a modal box holds behind it.
#pragma once

namespace platform {

// Qt drops a close request for a window that a modal box blocks (the About box, a question),
// which loses the user's request. Installed once by the application, this hands such a request
// to the form itself; the form's close question then opens over the box. A request for a form
// whose own close question is open is answered by that question.
void keepCloseRequestsBehindModalBoxes();

} // namespace platform
