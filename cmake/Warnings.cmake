# Every target of the project is built with these. The presets and CI make
# them errors (K36_WERROR); a user's or packager's build, with a compiler we
# never tried, only shows them.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion
                    -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast
                    -Woverloaded-virtual)
if(K36_WERROR)
  add_compile_options(-Werror)
endif()
