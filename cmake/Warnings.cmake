# Every target of the project is built with these; a warning is an error.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wshadow -Wconversion
                    -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast
                    -Woverloaded-virtual)
