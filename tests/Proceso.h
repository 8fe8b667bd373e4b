// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs a program with arguments given as bytes (they need not be valid
// UTF-8), in a folder, with the given standard input, no display, and
// optionally as the unprivileged user "nobody" when the test runs as root;
// collects its status and both outputs.
struct Salida
{
    int estado = -1; // the exit status; -1 if it did not end by itself
    std::string salida, errores;
};

inline Salida correrBytes(const std::vector<std::string> &args, const std::string &carpeta,
                          const std::string &entrada = {}, bool comoNadie = false,
                          const std::vector<std::string> &variables = {})
{
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (::chdir(carpeta.c_str()) != 0)
            ::_exit(126);
        if (comoNadie && ::geteuid() == 0) {
            // The pipes are the user's own, as a shell of that user makes
            // them: /dev/stdin and /dev/stdout can be opened again.
            for (int fd = 0; fd <= 2; ++fd)
                (void)!::fchown(fd, 65534, 65534);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(126);
        }
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        for (const std::string &v : variables)
            ::putenv(const_cast<char *>(v.c_str()));
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // Feed the input and drain both outputs together: none may fill up.
    std::signal(SIGPIPE, SIG_IGN);
    std::size_t dado = 0;
    if (entrada.empty())
        ::close(in[1]);
    Salida r;
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {entrada.empty() ? -1 : in[1], POLLOUT, 0}};
    int abiertos = 2;
    while (abiertos > 0) {
        if (::poll(fds, 3, 60000) <= 0)
            break;
        for (int i = 0; i < 2; ++i)
            if (fds[i].fd >= 0 && fds[i].revents) {
                char buf[65536];
                const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
                if (n > 0) {
                    (i == 0 ? r.salida : r.errores).append(buf, std::size_t(n));
                } else if (n == 0 || errno != EINTR) {
                    ::close(fds[i].fd);
                    fds[i].fd = -1;
                    --abiertos;
                }
            }
        if (fds[2].fd >= 0 && fds[2].revents) {
            const ssize_t n = ::write(in[1], entrada.data() + dado, entrada.size() - dado);
            if (n > 0)
                dado += std::size_t(n);
            if (n < 0 || dado == entrada.size()) {
                ::close(in[1]);
                fds[2].fd = -1;
            }
        }
    }
    for (pollfd &f : fds)
        if (f.fd >= 0)
            ::close(f.fd);
    if (abiertos > 0)
        ::kill(pid, SIGKILL); // it hung: a test fails, it does not wait for ever
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return r;
}
