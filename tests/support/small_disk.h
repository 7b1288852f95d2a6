#pragma once
// A disk of a few kilobytes (a tmpfs mounted for one test), to see what a full disk does to a
// write. Mounting needs root: without it the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace lurpa::test {

class DiscoPequeno {
public:
    DiscoPequeno() {
        std::filesystem::create_directories(pasta());
        montado_ = std::system(("mount -t tmpfs -o size=16k tmpfs '" + pasta().string() + "' 2>/dev/null").c_str()) == 0;
    }
    ~DiscoPequeno() {
        if (montado_) std::system(("umount '" + pasta().string() + "'").c_str());
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool montado() const { return montado_; }
    std::filesystem::path pasta() const { return dir_.path() / "disco"; }

private:
    TempDir dir_;
    bool montado_ = false;
};

}  // namespace lurpa::test

// Skips the test where no small disk can be mounted.
#define LURPA_DISCO_PEQUENO(nome)                                     \
    ::lurpa::test::DiscoPequeno nome;                                 \
    if (!nome.montado()) GTEST_SKIP() << "sem permissão para montar um tmpfs"
