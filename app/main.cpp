#include <cstdio>

int main() {
  std::puts("football");
  return 0;
}
