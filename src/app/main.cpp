// The program's entry point.
#include "app/application.h"

int main(int argc, char** argv) {
  k36::CMyK36VodexApp app(argc, argv);
  return app.run();
}
