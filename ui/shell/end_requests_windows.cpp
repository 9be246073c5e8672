#include "shell/end_requests.h"

namespace drusk {

// Windows ends a program with windows by closing them (WM_CLOSE,
// WM_ENDSESSION), which reaches the main window as a close already.
void CatchEndRequests() {}

EndRequests::EndRequests(QObject* parent) : QObject(parent) {}

void EndRequests::Drain() {}

}  // namespace drusk
