# A Debian package of the installed tree. Its dependencies come from the
# binaries (dpkg-shlibdeps), never from a hand-typed list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME k36-vodex-easy)
set(CPACK_PACKAGE_VENDOR "K36 Vodex easy developers")
set(CPACK_PACKAGE_CONTACT "K36 Vodex easy developers <dev@k36vodexeasy.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Compose the imprints of the Marquetto K36 stamp and send them to it")
set(CPACK_PACKAGE_DESCRIPTION
    "Composes the four imprints of the Marquetto K36 hand-held stamp (two lines of text, \
time, dates and a running number), keeps imprint sets in .pce files and sends them to the \
stamp over a serial line. Includes the k36 command-line tool and the k36-sim simulated stamp.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (file dialog, standard buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://k36vodexeasy.org/")
set(CPACK_STRIP_FILES ON)
include(CPack)
