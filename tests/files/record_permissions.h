// Makes this thread obey file permissions even as root, so that a test can meet a read-only
// folder or an unreadable file the way a player's program does.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace norvane::test {

// While it lives, the capabilities that override file permissions are out of this thread's
// effective set; they come back when it goes. Nothing changes for another user than root.
class ObeyPermissions {
 public:
  ObeyPermissions() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, lowered);
  }
  ~ObeyPermissions() { syscall(SYS_capset, &header_, saved_); }
  ObeyPermissions(const ObeyPermissions&) = delete;
  ObeyPermissions& operator=(const ObeyPermissions&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

}  // namespace norvane::test
