import Tavo 1.0

// The password page in its change mode.
PasswordPage {
    mode: "change"
    level: MenuLevel.PasswordProtectionChangePassword
}
