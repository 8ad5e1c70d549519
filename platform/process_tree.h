#pragma once

class QProcess;

namespace tavrin::platform {

// A started program and every process it starts in turn, ended together: a process group and
// session of its own (Unix) or a job object (Windows). What is still in the tree when the object
// is destroyed is ended by force.
class ProcessTree
{
public:
    ProcessTree();
    ~ProcessTree();
    ProcessTree(const ProcessTree &) = delete;
    ProcessTree &operator=(const ProcessTree &) = delete;

    // Sets `process` up, before its start, so that its program begins a tree of its own.
    static void prepare(QProcess &process);

    // Takes in the program that a prepared process started, by its process id, together with
    // everything it starts from then on. False when the tree cannot be formed.
    bool adopt(long long processId);
    // Asks every process of the tree to end (Unix: SIGTERM); Windows has no polite form and ends them.
    void terminate();
    // Ends every process of the tree by force.
    void kill();
    // Whether no process of the tree is left; a zombie counts as gone. True before adopt(). Once
    // gone, the tree forgets its processes, so that a later call can never reach a reused id.
    bool isGone();

private:
    long long m_id = 0;    // Unix: the group and session id, which is the program's process id
    void *m_job = nullptr; // Windows: the job object
};

} // namespace tavrin::platform
