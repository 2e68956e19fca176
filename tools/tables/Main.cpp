/*
 * Turns a folder of tables into JSON assets; wrong arguments exit with 2, a failed import with 1.
 */
#include "tables/TableImporter.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: import-tables TABLES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        tuckaway::ImportTables(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
