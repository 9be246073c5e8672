#pragma once

namespace drusk {

// Command routing in the style the program's design expects: every command is
// a numeric id; a command goes to the first target that handles it (form,
// then document, then frame, then application), and an update pass asks the
// same route for each command's enabled and checked state.

// The state of one command, as update handlers fill it in.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool on = true) {
        m_enabled = on;
        m_answered = true;
    }
    void SetCheck(bool on) {
        m_checked = on;
        m_hasCheck = true;
        m_answered = true;
    }

    int m_nID;
    bool m_enabled = true;  // commands without an update handler stay enabled
    bool m_checked = false;
    bool m_hasCheck = false;
    bool m_answered = false;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Runs the handler of command `id`; false when this target has none.
    virtual bool OnCmdMsg(int id) {
        (void)id;
        return false;
    }

    // Fills `cmdUI` when this target has an update handler for its id;
    // false when it has none.
    virtual bool OnUpdateCmdUI(CCmdUI& cmdUI) {
        (void)cmdUI;
        return false;
    }
};

}  // namespace drusk
