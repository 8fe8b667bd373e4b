// SPDX-License-Identifier: GPL-3.0-or-later
// A fuzzer's entry point run once on every stored input, as a plain program
// that needs no clang: repetir CARPETA OBJETIVO runs the files of
// CARPETA/corpus/OBJETIVO and of CARPETA/regresiones/OBJETIVO (if there is
// one). A broken rule aborts after the input's name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano);

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "uso: repetir CARPETA OBJETIVO\n");
        return 2;
    }
    const fs::path raiz = argv[1];
    const std::string objetivo = argv[2];
    const fs::path corpus = raiz / "corpus" / objetivo, regresiones = raiz / "regresiones" / objetivo;
    if (!fs::is_directory(corpus)) {
        std::fprintf(stderr, "repetir: no está la carpeta %s\n", corpus.c_str());
        return 1;
    }
    std::vector<fs::path> entradas;
    for (const fs::path &carpeta : {corpus, regresiones})
        if (fs::is_directory(carpeta))
            for (const fs::directory_entry &f : fs::directory_iterator(carpeta))
                if (f.is_regular_file())
                    entradas.push_back(f.path());
    std::sort(entradas.begin(), entradas.end());
    for (const fs::path &f : entradas) {
        std::fprintf(stderr, "%s\n", f.c_str());
        std::ifstream in(f, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A copy of its own, as libFuzzer hands each input: a read past
        // its end is one past the bytes.
        const std::vector<std::uint8_t> copia(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(copia.data(), copia.size());
    }
    std::printf("%zu entradas de %s sin ningún fallo\n", entradas.size(), objetivo.c_str());
    return entradas.empty() ? 1 : 0;
}
