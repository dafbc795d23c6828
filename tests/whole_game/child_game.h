/*
 * Runs the game as a child process and drives it over two pipes, one carrying commands to its
 * standard input and the other bringing back its standard output. A command gets one line in
 * reply, and replies come in the order of the commands, so a caller has to read one for each
 * command sent. GoToBoard() uses this to get from the restaurant to the board.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace plume {

/// The game in a process of its own, played by one command a line.
class Child {
public:
    // The first argument is the path of the program, which is not searched for in PATH, so the
    // list must not be empty. Ignoring SIGPIPE applies to this whole process.
    explicit Child(const std::vector<std::string>& arguments) {
        // Should it die early, the commands sent after are lost rather than ending this process.
        std::signal(SIGPIPE, SIG_IGN);
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The child runs these actions in the order they were added, so the ends are closed after
        // their duplication. A leftover input[1] in the child would keep it from ever seeing the
        // end of its input.
        for (const int end : {input[0], input[1], output[0], output[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        std::vector<char*> argv;
        // The pointers lead into the caller's strings, which outlive the spawn; the list has to
        // end with a null pointer.
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int failure = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        // While this process held a writing end, Answer() would never see the end of the output
        // after the child's death.
        close(output[1]);
        commands_ = fdopen(input[1], "w");
        answers_ = fdopen(output[0], "r");
        if (failure != 0) throw std::runtime_error("it cannot be started");
    }
    // A copy would kill the same process and close the same streams a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        Kill();
        std::fclose(commands_);
        std::fclose(answers_);
    }

    void Send(const std::string& command) {
        std::fputs((command + "\n").c_str(), commands_);
        // A stream on a pipe is buffered, so without the flush the command could stay here while
        // Answer() waits for its reply.
        std::fflush(commands_);
    }
    /// Its answer to the oldest command not yet answered; empty once it has ended.
    std::string Answer() {
        std::string line;
        // Blocks until a line is complete or the output ends. The int keeps EOF distinct from a
        // byte of value 255.
        for (int character; (character = std::fgetc(answers_)) != EOF && character != '\n';)
            line += static_cast<char>(character);
        return line;
    }
    void Kill() {
        // Makes a second call harmless, and keeps pid 0 from kill(), which would signal this
        // process's whole group.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Collects the ended child, which would otherwise remain as a zombie.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    FILE* commands_ = nullptr;
    FILE* answers_ = nullptr;
};

/// Leaves what opens in the restaurant, as a player would, and starts the board.
inline bool GoToBoard(Child& game) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        game.Send("wait 3");
        game.Send("see");
        // Drops the reply to the wait, so that the next one read belongs to "see".
        game.Answer();
        const nlohmann::json screen = nlohmann::json::parse(game.Answer(), nullptr, false);
        // Parsing without exceptions marks bad text as discarded. The empty answer of a game that
        // has ended gets here too.
        if (screen.is_discarded()) return false;
        if (screen["scene"] == "Merge") return true;
        std::string target = "OnClickStartBtn";
        for (const nlohmann::json& node : screen["nodes"]) {
            const std::string name = node["name"].get<std::string>();
            // Something open on top is closed before the start button is tried; if several can be
            // tapped, the last one listed is taken.
            if (node["tappable"].get<bool>() && (name == "OnClickClose" || name == "OnHide")) target = name;
        }
        game.Send("tap " + target);
        // Read although unused, or the next round would take it for the reply to its wait.
        game.Answer();
    }
    return false;
}

}  // namespace plume
